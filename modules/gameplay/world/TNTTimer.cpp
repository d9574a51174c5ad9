#include "modules/gameplay/world/TNTTimer.h"

namespace velmor {

TNTTimer::TNTTimer() : Module(0, 0, "Displays the time until a TNT block explodes") {
    addBool("Time only", "Only display the TNT time", &timeOnly);
}

} // namespace velmor
