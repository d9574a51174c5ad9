#pragma once

#include "core/host/Geometry.h"

namespace velmor {

class Module;

/// A module on the modules page: its name, a star for favourites and a toggle, on a box that opens its settings. Each
/// of the three takes the clicks on it. Of a card that crosses the page's edge only the part on the page is drawn and
/// feels the mouse. Into the batch of triangles that is open.
void drawModuleCard(Module& module, const RectF& card);

} // namespace velmor
