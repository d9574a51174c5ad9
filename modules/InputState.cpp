#include "modules/InputState.h"

namespace velmor {

InputState inputState;

} // namespace velmor
