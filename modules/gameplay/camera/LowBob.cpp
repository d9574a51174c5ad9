#include "modules/gameplay/camera/LowBob.h"

#include "core/Chat.h"
#include "core/Client.h"
#include "core/host/GameFunctions.h"
#include "core/host/GameOptions.h"

#include <string>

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
    still_.set(true);
    if (!bobbingIsOn()) {
        printChat(std::string(chatColor::error) + "LowBob only has an effect with view bobbing enabled!");
    }
}

} // namespace velmor
