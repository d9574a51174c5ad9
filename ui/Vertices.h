#pragma once

#include "core/host/Geometry.h"

/// What all shapes are made of. Nothing that isn't a finite number gets past these.
namespace velmor {

/// The colour of the vertices that follow in the open batch.
void setVertexColor(const Color& color);
/// Adds one vertex; the caller has tested it.
void addVertex(Vec2 place);
/// Adds three vertices, or none if one of them isn't finite.
void addTriangle(Vec2 a, Vec2 b, Vec2 c);

[[nodiscard]] bool isFinite(Vec2 place);

} // namespace velmor
