#include "modules/gameplay/world/HurtColor.h"

namespace velmor {

HurtColor::HurtColor() : Module(0, 0, "Changes the hit color") {
    addBool("Rainbow", "", &rainbow);
    addColor("Color", "", &color, [this] { return !rainbow; });
    addFloat("Opacity", "", &opacity, 0, 1);
}

Color HurtColor::currentColor() const {
    const Color& now = rainbow ? rainbowColor_ : color;
    return {now.r, now.g, now.b, opacity};
}

} // namespace velmor
