#include "modules/hud/BossBar.h"

#include "core/base/Scrambled.h"

namespace velmor {

BossBar::BossBar()
    : ControlHudModule("Modifies the boss bar", scrambled<"BossBar">(), scrambled<"boss_bar_control">()) {
    addBool("Disable", "Disables the boss bar", &disable);
    addMove("Makes the boss bar movable");
}

} // namespace velmor
