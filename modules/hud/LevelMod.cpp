#include "modules/hud/LevelMod.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/Components.h"
#include "ui/NumberText.h"

namespace velmor {
namespace {

bool hasExperience(const Actor& player) {
    return isGameType(player, gameType::survival) || isGameType(player, gameType::adventure);
}

} // namespace

LevelMod::LevelMod()
    : TextModule("Shows you the percentage of the experience bar", scrambled<"Level: ">()),
      noLevel_(scrambled<"No level available">()) {
    addSize();
    addBrackets();
}

bool LevelMod::showsLabel() const {
    const LocalPlayer* const player = readLocalPlayer();
    return prefix && player != nullptr && hasExperience(*player);
}

void LevelMod::appendValue(std::string& text) const {
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr) {
        return;
    }
    if (!hasExperience(*player)) {
        text += noLevel_;
        return;
    }
    if (const Attribute* const bar = getAttribute(*player, attributeId::experience)) {
        appendFixed(text, bar->maximum > 0 ? 100 / bar->maximum * bar->current : 0, 0);
        text += '%';
    }
}

} // namespace velmor
