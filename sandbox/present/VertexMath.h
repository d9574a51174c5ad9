#pragma once

#include "sandbox/DrawList.h"

#include <optional>
#include <vector>

namespace sandbox {

enum class Topology { Triangles, Lines };

/// Takes vertices out of the draw list's forms into the two that are drawn.
[[nodiscard]] Topology topologyOf(int primitive);
/// Adds the corners of triangles, or the ends of lines. Primitives that are incomplete, unknown or not finite are left
/// out.
void appendPrimitives(std::vector<Vertex>& out, int primitive, const std::vector<Vertex>& vertices,
                      const std::optional<Matrix4>& matrix);

/// `vertex` moved by `matrix`; not finite if the matrix takes it out of all bounds.
[[nodiscard]] Vertex moved(Vertex vertex, const std::optional<Matrix4>& matrix);
[[nodiscard]] bool isFinite(const Vertex& vertex);

} // namespace sandbox
