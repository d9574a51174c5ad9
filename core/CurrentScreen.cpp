#include "core/CurrentScreen.h"

#include "core/base/Scrambled.h"

namespace velmor {

CurrentScreen currentScreen;

bool isBetweenDimensions() {
    static const std::string travelScreen = scrambled<"dimension_change_screen">();
    return currentScreen.name.ends_with(travelScreen);
}

} // namespace velmor
