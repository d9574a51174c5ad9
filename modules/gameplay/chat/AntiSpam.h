#pragma once

#include "modules/Module.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmor {

class GameGui;

/// A line that comes again takes the place of the one before it, with a count.
class AntiSpam final : public Module {
public:
    static constexpr std::string_view className = "AntiSpam";

    AntiSpam();

    [[nodiscard]] std::string_view getName() const override { return "AntiSpam"; }
    void onEnable() override { writeRelaxed(countsChat_, true); }

    /// Counts a line that is about to enter the chat. One that is there already is taken out of the chat, and `text`
    /// gets the count. On the chat's thread.
    void count(GameGui& gui, std::string& text);

private:
    void countChat(const GameGui& gui);

    /// The lines that the chat has are to be counted before the next one. Not in onEnable(): the chat is its thread's.
    bool countsChat_{true};
    /// How often each line has come, by the hash of its text. Of the chat's thread.
    std::unordered_map<std::uint64_t, std::int32_t> counts_;
};

} // namespace velmor
