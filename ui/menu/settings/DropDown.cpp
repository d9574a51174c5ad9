#include "ui/menu/settings/DropDown.h"

namespace velmor {

void drawOpenDropDown() {}

} // namespace velmor
