#include "modules/hud/Position.h"

#include "core/base/Scrambled.h"

namespace velmor {

Position::Position()
    : ControlHudModule("Modifies the position text", scrambled<"Position">(), scrambled<"player_position">()) {
    addBool("Disable", "Disables the position text from being rendered", &disable);
    addBool("No background", "Removes the background from the position text", &noBackground);
    addMove("Makes the position text movable");
}

} // namespace velmor
