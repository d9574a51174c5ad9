#pragma once

#include "core/host/Geometry.h"

namespace velmor {

/// Where the parts of the colour picker are on the page as it is now. All of it gets smaller on a page that is too
/// small for it.
struct ColorPickerLayout {
    ColorPickerLayout();

    /// Saturation to the right, value upwards.
    RectF field;
    RectF hueStrip;
    RectF alphaStrip;
    RectF preview;
    Vec2 text;
    float textScale{};
    float textWidth{};
    RectF saveButton;
    RectF cancelButton;
    /// Of what has no rectangle here; 1 on a page that is large enough.
    float scale{};
};

} // namespace velmor
