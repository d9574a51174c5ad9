#include "modules/hud/Coordinates.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "ui/NumberText.h"

namespace velmor {

Coordinates::Coordinates() : TextModule("Displays your coordinates", scrambled<"XYZ: ">()) {
    separator.add(",", 0).add(" -", 1).add(" |", 2);
    addSize();
    addEnum("Separator", "", &separator, 0);
    addBrackets();
}

void Coordinates::appendValue(std::string& text) const {
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr) {
        return;
    }
    const Vec3& eyes = player->state.position;
    appendFixed(text, eyes.x, 1);
    for (const float coordinate : {eyes.y - LocalPlayer::eyeHeight, eyes.z}) {
        text += separator.current().name;
        text += ' ';
        appendFixed(text, coordinate, 1);
    }
}

} // namespace velmor
