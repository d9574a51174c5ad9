#include "modules/gameplay/input/HeldKeyModule.h"

#include "core/Client.h"
#include "core/host/Components.h"
#include "core/host/EntityAccess.h"

namespace velmor {

HeldKeyModule::HeldKeyModule(const std::string& description, bool MoveInputComponent::*flag)
    : Module(0, 1, description), flag_(flag) {}

void HeldKeyModule::onTick(GameMode* /*gameMode*/) {
    if (bool* const held = flag()) {
        *held = true;
    }
}

void HeldKeyModule::onDisable() {
    if (bool* const held = flag()) {
        *held = false;
    }
}

bool* HeldKeyModule::flag() const {
    const LocalPlayer* const player = readLocalPlayer();
    auto* const input = player == nullptr ? nullptr : getComponent<MoveInputComponent>(*player);
    return input == nullptr ? nullptr : &(input->*flag_);
}

} // namespace velmor
