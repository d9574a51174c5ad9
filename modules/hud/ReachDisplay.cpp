#include "modules/hud/ReachDisplay.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/World.h"
#include "modules/HeldAction.h"
#include "ui/NumberText.h"

#include <cmath>

namespace velmor {

ReachDisplay::ReachDisplay()
    : TextModule("Displays your reach.", scrambled<"Reach: ">(), 2), attack_(scrambled<"key.attack">()) {
    addSize();
    addBrackets();
}

void ReachDisplay::onTick(GameMode* /*gameMode*/) {
    if (reach_ > 0) {
        ++age_;
    }
    const LocalPlayer* const player = readLocalPlayer();
    if (!isActionHeld(attack_)) {
        armed_ = false;
        return;
    }
    if (armed_ || player == nullptr || player->level == nullptr) {
        return;
    }
    const HitResult& hit = player->level->hitResult;
    if (hit.kind == HitKind::Actor) {
        armed_ = true;
        age_ = 0;
        reach_ = std::hypot(hit.end.x - hit.start.x, hit.end.y - hit.start.y, hit.end.z - hit.start.z);
    }
}

void ReachDisplay::render() {
    constexpr std::int32_t shownTicks = 80;
    if (age_ >= shownTicks && reach_ > 0) {
        reach_ = 0;
    }
    TextModule::render();
}

void ReachDisplay::appendValue(std::string& text) const {
    if (readLocalPlayer() != nullptr) {
        appendFixed(text, reach_, 2);
    }
}

} // namespace velmor
