#pragma once

namespace velmor {

struct ColorField;

/// Goes to the colour picker for `field`, which lives as long as its setting. What it holds now is what "Cancel" gives
/// back.
void openColorPicker(ColorField& field);
/// The colour picker's page. Into the batch of triangles that is open.
void drawColorPicker();
/// Ends what the mouse drags on the page. The colour stays as it is.
void leaveColorPicker();

} // namespace velmor
