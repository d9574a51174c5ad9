#include "ui/menu/ColorPicker.h"

namespace velmor {

void openColorPicker(ColorField& /*field*/) {}

void drawColorPicker() {}

} // namespace velmor
