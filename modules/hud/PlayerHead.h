#pragma once

#include "core/host/Geometry.h"

#include <memory>

namespace velmor {

struct TextureData;

// The head of a player with its hat layer, out of his skin: a texture of any size that is laid out as one of 64 by 64
// pixels is. `edge` is that of the face, in UI units; `corner` its top left. Finite, as the caller has tested. Nothing
// for an empty texture. Render thread, within a pass (see ui/RenderFrame.h).

/// From the front.
void drawFlatHead(const std::shared_ptr<TextureData>& skin, Vec2 corner, float edge);
/// From the front, its right and above.
void drawIsometricHead(const std::shared_ptr<TextureData>& skin, Vec2 corner, float edge);

} // namespace velmor
