#include "modules/gameplay/items/Swing.h"

#include "core/host/Actor.h"
#include "core/host/GameFunctions.h"
#include "core/host/Items.h"
#include "core/host/MatrixMath.h"
#include "modules/InputState.h"

namespace velmor {
namespace {

CodeStretch thrust(game::swingThrustCode, game::swingThrustCodeLength);
/// Where the game gets the angle of the dip.
CodeStretch dip(game::swingTurnCode, game::swingTurnCodeLength);

bool rightButtonIsDown() {
    constexpr std::int32_t right = 1;
    return isDown(inputState.mouseDown, right);
}

bool isSword(const ItemStack& item) {
    return item.name.find("_sword") != std::string::npos;
}

bool holdsSword(const LocalPlayer& player) {
    if (player.inventory == nullptr) {
        return false;
    }
    const auto slot = static_cast<std::size_t>(player.inventory->selectedSlot);
    return slot < player.inventory->slots.size() && isSword(player.inventory->slots[slot]);
}

} // namespace

Swing::Swing()
    : Module(0, 0, "Custom swing animations to make you the coolest kid on the block :sunglasses:"), noThrust_(thrust),
      noTurn_(dip) {
    mode.add("Flux", Flux).add("Windshield Wiper", WindshieldWiper);
    addBool("Sword Animations", "Do you want to be able to chose custom sword animations", &swordAnimations);
    addEnum("Mode", "Which type of swing do you wanna swing", &mode, Flux);
    addBool("Blockhit",
            "When right-clicking with a sword, it will be displayed like you're blocking like in older Minecraft Java "
            "versions",
            &blockhit);
}

void Swing::onDisable() {
    noThrust_.set(false);
    noTurn_.set(false);
}

void Swing::onTick(GameMode* gameMode) {
    if (!swordAnimations) {
        onDisable();
        return;
    }
    const bool isFlux = mode.current().id == Flux;
    noTurn_.set(!isFlux);
    // One decision a tick: each change is one of the game's code.
    if (isFlux || (blockhit && rightButtonIsDown() && holdsSword(*gameMode->player))) {
        noThrust_.set(true);
    } else if (!blockhit || !rightButtonIsDown()) {
        noThrust_.set(false);
    }
}

bool Swing::blocksWith(const ItemStack& item) const {
    return blockhit && rightButtonIsDown() && isSword(item);
}

void Swing::putUp(Matrix4& sword) {
    constexpr float turn = 0.5235988F;
    constexpr float lean = -1.3962634F;
    constexpr float cross = 1.0471976F;
    translate(sword, {-0.5F, 0.2F, 0});
    rotate(sword, turn, {0, 1, 0});
    rotate(sword, lean, {1, 0, 0});
    rotate(sword, cross, {0, 1, 0});
}

} // namespace velmor
