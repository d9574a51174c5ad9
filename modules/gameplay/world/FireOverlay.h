#pragma once

#include "core/hooks/CodeStretch.h"
#include "core/host/GameFunctions.h"

namespace velmor {

/// The call that draws the fire before the player's eyes. More than one module can do without it.
inline constinit CodeStretch fireOverlay(game::fireOverlayCode, game::fireOverlayCodeLength);

} // namespace velmor
