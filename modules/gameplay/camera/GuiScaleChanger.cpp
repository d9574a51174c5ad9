#include "modules/gameplay/camera/GuiScaleChanger.h"

#include "core/Client.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"

#include <cmath>

namespace velmor {
namespace {

/// The detour of that function has the last word.
void recompute() {
    constexpr Vec2 windowScale{1, 1};
    if (client.gameClient != nullptr && client.gameClient->gui != nullptr) {
        game::recomputeGuiSize(client.gameClient->gui, &windowScale);
    }
}

} // namespace

GuiScaleChanger::GuiScaleChanger() : Module(0, 0, "Changes the gui scale") {
    addFloat("Scale", "", &scale, 1, 10);
    addBool("Round", "Rounds the scale to the nearest full number", &round);
}

float GuiScaleChanger::wantedScale() const {
    return readRelaxed(round) ? std::round(readRelaxed(scale)) : readRelaxed(scale);
}

void GuiScaleChanger::onEnable() {
    lastScale_ = -1;
    lastRound_ = false;
}

void GuiScaleChanger::onRender(UiRenderContext* /*context*/) {
    if (scale != lastScale_ || round != lastRound_) {
        lastScale_ = scale;
        lastRound_ = round;
        recompute();
    }
}

void GuiScaleChanger::onDisable() {
    recompute();
}

} // namespace velmor
