#pragma once

#include "core/host/Geometry.h"

namespace velmor {

// Each changes what a matrix does to a thing before all that it did to it already: along and about the axes of the
// thing itself, which are the matrix's first three columns.

void translate(Matrix4& matrix, const Vec3& by);
void scale(Matrix4& matrix, const Vec3& factors);
/// Against the clock for who looks along `axis`, which has a length of 1, from its tip.
void rotate(Matrix4& matrix, float radians, const Vec3& axis);

/// The game's own factor.
inline constexpr float radiansPerDegree = 0.017453292F;

} // namespace velmor
