#include "ui/menu/settings/SettingsPage.h"

namespace velmor {

void drawSettingsPage() {}

void leaveSettingsPage() {}

} // namespace velmor
