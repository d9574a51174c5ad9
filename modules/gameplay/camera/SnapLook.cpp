#include "modules/gameplay/camera/SnapLook.h"

namespace velmor {

SnapLook::SnapLook() : Module(0, 0, "Sets perspective to front third person while the module is active") {}

} // namespace velmor
