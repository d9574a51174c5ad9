#include "modules/gameplay/camera/LowBob.h"

#include "core/Chat.h"
#include "core/Client.h"
#include "core/hooks/NearMemory.h"
#include "core/host/GameFunctions.h"
#include "core/host/GameOptions.h"

#include <new>
#include <string>
#include <utility>

namespace velmor {
namespace {

/// The displacement of the instruction that reads the amplitude of the bob, at that instruction's end.
CodeStretch amplitude(game::viewBobCode, game::viewBobCodeLength);

bool bobbingIsOn() {
    const GameOption* const option = findOption(optionId::viewBobbing);
    return option != nullptr && option->type == OptionType::Bool && option->boolValue;
}

} // namespace

LowBob::LowBob() : Module(0, 0, "Removes the slight camera bobbing when view bobbing is enabled"), still_(amplitude) {}

void LowBob::onEnable() {
    void* const memory = noAmplitude_ == nullptr ? allocateNear(amplitude.address()) : nullptr;
    if (memory != nullptr) {
        noAmplitude_ = new (memory) float{};
        const std::byte* const end = amplitude.address() + game::viewBobCodeLength;
        const auto distance = static_cast<std::int32_t>(static_cast<const std::byte*>(memory) - end);
        still_.setTo(std::as_bytes(std::span(&distance, 1)));
    }
    if (!bobbingIsOn()) {
        printChat(std::string(chatColor::error) + "LowBob only has an effect with view bobbing enabled!");
    }
}

void LowBob::onDisable() {
    still_.set(false);
    freeNear(std::exchange(noAmplitude_, nullptr));
}

} // namespace velmor
