#include "modules/hud/PaperDoll.h"

#include "core/base/Scrambled.h"

namespace velmor {
namespace {

/// What the game gives the control.
constexpr float ownSize = 15;
/// Of the control's components: the one that draws the figure.
constexpr std::size_t figureComponent = 4;

} // namespace

PaperDoll::PaperDoll()
    : ControlHudModule("Modifies the paper doll", scrambled<"PaperDoll">(), scrambled<"paper_doll">()) {
    addBool("Disable", "Disables the paper doll", &disable);
    addBool("Always show", "Always shows the paper doll", &alwaysShow);
    addFloat("Scale", "Scales the paper doll", &scale, 0.1F, 5);
    addMove("Makes the paper doll movable");
}

void PaperDoll::onDisable() {
    if (const auto doll = heldControl()) {
        doll->size = {ownSize, ownSize};
    }
    ControlHudModule::onDisable();
}

void PaperDoll::restyle(UiControl& shown) {
    shown.size = {scale * ownSize, scale * ownSize};
    if (alwaysShow && shown.componentList.size() > figureComponent) {
        if (const auto& figure = shown.componentList[figureComponent].figure) {
            figure->alpha = 1;
        }
    }
}

// Nothing lies in it that would have to follow.
void PaperDoll::applyPosition(UiControl& moved, Vec2 place) {
    moved.position = place;
}

} // namespace velmor
