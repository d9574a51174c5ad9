#include "sandbox/game/VertexBuilder.h"

#include "sandbox/game/GameRenderer.h"

#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

constexpr const char* invertDefine = "INVERTED_COLOR";

bool isDefined(const velmor::Material& material, const char* define) {
    return std::find(material.defines.begin(), material.defines.end(), define) != material.defines.end();
}

} // namespace

void VertexBuilder::begin(velmor::Primitive primitive, std::int32_t reserve, std::int32_t /*flags*/) {
    batch_ = BatchOp{static_cast<int>(primitive), {}, {}, {}};
    batch_.vertices.reserve(static_cast<std::size_t>(std::clamp(reserve, 0, 65536)));
    color_ = {1, 1, 1, 1};
}

void VertexBuilder::color(float r, float g, float b, float a) {
    color_ = {r, g, b, a};
}

void VertexBuilder::vertex(float x, float y, float z) {
    vertexUv(x, y, z, 0, 0);
}

void VertexBuilder::vertexUv(float x, float y, float z, float u, float v) {
    batch_.vertices.push_back({x, y, z, color_, u, v});
}

void VertexBuilder::flush(velmor::ScreenContext* context, velmor::Material* material) {
    flushTextured(context, material, nullptr);
}

void VertexBuilder::flushTextured(velmor::ScreenContext* context, velmor::Material* material,
                                  const velmor::Texture& texture) {
    velmor::ShaderColor& cell = *context->shaderColor;
    if (cell.dirty != 0) {
        tint_ = cell.color;
        cell.dirty = 0;
    }
    for (Vertex& vertex : batch_.vertices) {
        vertex.color = {vertex.color.r * tint_.r, vertex.color.g * tint_.g, vertex.color.b * tint_.b,
                        vertex.color.a * tint_.a};
    }
    batch_.material = material == nullptr ? std::string() : material->name;
    batch_.texture = texture == nullptr ? std::string() : texture->path;
    batch_.inverts = context->usesDefines && material != nullptr && isDefined(*material, invertDefine);
    renderer_.add({std::exchange(batch_, {}), {}, DrawnBy::Client});
}

} // namespace sandbox
