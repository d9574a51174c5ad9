#include "modules/gameplay/chat/AntiSpam.h"

#include "core/Chat.h"
#include "core/CurrentScreen.h"
#include "core/base/Hashing.h"
#include "core/base/Scrambled.h"
#include "core/host/GameGui.h"

#include <fmt/format.h>

namespace velmor {
namespace {

/// A server may send ever new lines. Those that are forgotten begin with one again.
constexpr std::size_t mostTexts = 4096;

std::string counted(const std::string& text, std::int32_t count) {
    return fmt::format(fmt::runtime(scrambled<"{} {}[x{}]">()), text, chatColor::name, count);
}

} // namespace

AntiSpam::AntiSpam() : Module(0, 4, "Prevents chat from getting spammed") {}

void AntiSpam::countChat(const GameGui& gui) {
    counts_.clear();
    for (const ChatMessage& line : gui.chatLines) {
        ++counts_[fnv1a64(line.text)];
    }
}

void AntiSpam::count(GameGui& gui, std::string& text) {
    if (readRelaxed(countsChat_)) {
        writeRelaxed(countsChat_, false);
        countChat(gui);
    }
    if (counts_.size() > mostTexts) {
        counts_.clear();
    }
    const std::int32_t before = counts_[fnv1a64(text)]++;
    if (before == 0) {
        return;
    }
    const std::string shownBefore = counted(text, before);
    const auto isOld = [&](const ChatMessage& line) { return line.text == text || line.text == shownBefore; };
    if (std::erase_if(gui.chatLines, isOld) > 0) {
        writeRelaxed(currentScreen.chatChanged, true);
    }
    text = counted(text, before + 1);
}

} // namespace velmor
