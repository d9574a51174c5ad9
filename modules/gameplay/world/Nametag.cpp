#include "modules/gameplay/world/Nametag.h"

#include "core/host/GameFunctions.h"
#include "core/host/Items.h"

namespace velmor {
namespace {

/// The branch by which the game leaves the player's own tag out.
CodeStretch ownIsLeftOut(game::ownNametagCode, game::ownNametagCodeLength);
/// The two calls that draw what lies behind the text.
CodeStretch plate(game::nametagPlateCode, game::nametagPlateCodeLength);
CodeStretch border(game::nametagBorderCode, game::nametagBorderCodeLength);

void copyColor(const Color& from, Color& to) {
    to = {from.r, from.g, from.b, to.a};
}

} // namespace

Nametag::Nametag() : Module(0, 0, "Modifies nametags"), ownIsDrawn_(ownIsLeftOut), noPlate_(plate), noBorder_(border) {
    addBool("Third person", "Displays your own nametag in third person", &thirdPerson);
    addBool("Adjust Y offset", "Whether the Y position of nametags should have an offset or not", &adjustsOffset);
    addFloat("Y offset", "Y offset of Y position of nametags", &offset, -0.5F, 0.5F, [this] { return adjustsOffset; });
    addBool("Custom text color", "Modifies the nametag text color", &customTextColor);
    addColor("Text color", "", &textColor, [this] { return customTextColor; });
    addBool("No background", "Disables the nametag background", &noBackground);
    addBool("Custom background color", "Modifies the nametag background color", &customBackgroundColor,
            [this] { return !noBackground; });
    addColor("Background color", "", &backgroundColor, [this] { return customBackgroundColor; });
}

void Nametag::onDisable() {
    ownIsDrawn_.set(false);
    noPlate_.set(false);
    noBorder_.set(false);
}

void Nametag::onTick(GameMode* /*gameMode*/) {
    ownIsDrawn_.set(thirdPerson);
    noPlate_.set(noBackground);
    noBorder_.set(noBackground);
}

void Nametag::change(NametagParameters& tag) const {
    if (customTextColor) {
        copyColor(textColor, tag.textColor);
    }
    if (customBackgroundColor && !noBackground) {
        copyColor(backgroundColor, tag.backgroundColor);
    }
    if (adjustsOffset) {
        tag.height += offset;
    }
}

} // namespace velmor
