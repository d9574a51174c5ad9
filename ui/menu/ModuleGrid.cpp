#include "ui/menu/ModuleGrid.h"

namespace velmor {

void drawModuleGrid() {}

} // namespace velmor
