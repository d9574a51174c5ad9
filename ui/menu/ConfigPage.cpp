#include "ui/menu/ConfigPage.h"

namespace velmor {

void drawConfigPage() {}

} // namespace velmor
