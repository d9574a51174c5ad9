#include "modules/gameplay/input/StickSensitivity.h"

namespace velmor {

StickSensitivity::StickSensitivity() : Module(0, 4, "Multiplies the stick position (= modifies sensibility)") {
    addFloat("Multiplier LS X", "Multiplier for the X-axis on the left stick", &left.x, 1, 2);
    addFloat("Multiplier LS Y", "Multiplier for the Y-axis on the left stick", &left.y, 1, 2);
    addFloat("Multiplier RS X", "Multiplier for the X-axis on the right stick", &right.x, 1, 2);
    addFloat("Multiplier RS Y", "Multiplier for the Y-axis on the right stick", &right.y, 1, 2);
}

} // namespace velmor
