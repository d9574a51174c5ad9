#include "modules/gameplay/world/TimeChanger.h"

namespace velmor {

TimeChanger::TimeChanger() : Module(0, 0, "Changes the clientside time.") {
    addFloat("Modifier", "Time modifier", &modifier, 0.01F, 1);
}

} // namespace velmor
