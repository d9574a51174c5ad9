#include "modules/gameplay/world/FogColor.h"

#include "ui/Rainbow.h"

namespace velmor {

FogColor::FogColor() : Module(0, 0, "Changes the fog color") {
    addBool("Rainbow", "Rainbow fog", &rainbow);
    addColor("Color", "Custom fog color", &color, [this] { return !rainbow; });
}

Color FogColor::currentColor() const {
    return readRelaxed(rainbow) ? worldRainbow() : color;
}

} // namespace velmor
