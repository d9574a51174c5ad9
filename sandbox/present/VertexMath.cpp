#include "sandbox/present/VertexMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sandbox {

Topology topologyOf(int primitive) {
    return primitive == 4 || primitive == 5 ? Topology::Lines : Topology::Triangles;
}

Vertex moved(Vertex vertex, const std::optional<Matrix4>& matrix) {
    if (!matrix) {
        return vertex;
    }
    const float* m = matrix->m;
    const auto row = [&](int i) { return m[i] * vertex.x + m[4 + i] * vertex.y + m[8 + i] * vertex.z + m[12 + i]; };
    const float w = row(3);
    const std::array<float, 3> place{row(0) / w, row(1) / w, row(2) / w};
    vertex.x = place[0];
    vertex.y = place[1];
    vertex.z = place[2];
    return vertex;
}

bool isFinite(const Vertex& vertex) {
    // One sum instead of nine tests: a value that is not finite spoils it.
    const float sum = std::abs(vertex.x) + std::abs(vertex.y) + std::abs(vertex.z) + std::abs(vertex.color.r) +
                      std::abs(vertex.color.g) + std::abs(vertex.color.b) + std::abs(vertex.color.a) +
                      std::abs(vertex.u) + std::abs(vertex.v);
    return std::isfinite(sum);
}

void appendPrimitives(std::vector<Vertex>& out, int primitive, const std::vector<Vertex>& vertices,
                      const std::optional<Matrix4>& matrix) {
    const auto add = [&](std::size_t first, std::initializer_list<std::size_t> corners) {
        const std::size_t before = out.size();
        for (const std::size_t corner : corners) {
            out.push_back(moved(vertices[first + corner], matrix));
        }
        if (!std::all_of(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(), isFinite)) {
            out.resize(before);
        }
    };
    const std::size_t count = vertices.size();
    switch (primitive) {
    case 1:
        for (std::size_t i = 0; i + 3 < count; i += 4) {
            add(i, {0, 1, 2, 0, 2, 3});
        }
        break;
    case 2:
        for (std::size_t i = 0; i + 2 < count; i += 3) {
            add(i, {0, 1, 2});
        }
        break;
    case 3:
        for (std::size_t i = 0; i + 2 < count; ++i) {
            add(i, {0, 1, 2});
        }
        break;
    case 4:
    case 5:
        for (std::size_t i = 0; i + 1 < count; ++i) {
            add(i, {0, 1});
        }
        break;
    default:
        break;
    }
}

} // namespace sandbox
