#pragma once

#include "core/host/Geometry.h"

#include <cstdint>

namespace velmor {

/// A colour that walks through the hues by one small step a request, whatever the time: those who share one walk move
/// it together.
class RainbowWalk {
public:
    Color next();

private:
    /// Unset while its alpha is below 1.
    Color color_;
};

/// A colour that goes round once in `turnMillis`, by `milliseconds` since any moment. A saturation of 0 is white.
[[nodiscard]] Color timeRainbow(std::int64_t milliseconds, std::int64_t turnMillis = 3000, float saturation = 0.5F);
/// The same for what is in the world: all of it shows the same colour at the same moment.
[[nodiscard]] Color worldRainbow();

} // namespace velmor
