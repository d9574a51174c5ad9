#include "sandbox/game/Glint.h"

#include "sandbox/entries/Entries.h"

velmor::Color velmor::data_glintColor = sandbox::enchantment;

namespace sandbox {

velmor::Color glintLight() {
    constexpr float brightness = 1.8F;
    const velmor::Color& color = velmor::data_glintColor;
    return {color.r * brightness, color.g * brightness, color.b * brightness, 1};
}

} // namespace sandbox
