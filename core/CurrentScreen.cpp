#include "core/CurrentScreen.h"

namespace velmor {

CurrentScreen currentScreen;

} // namespace velmor
