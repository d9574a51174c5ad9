#pragma once

#include "core/host/Render.h"
#include "sandbox/DrawList.h"

namespace sandbox {

class GameRenderer;

/// What the client draws batches with.
class VertexBuilder final : public velmor::Tessellator {
public:
    explicit VertexBuilder(GameRenderer& renderer) : renderer_(renderer) {}

    void begin(velmor::Primitive primitive, std::int32_t reserve, std::int32_t flags) override;
    void color(float r, float g, float b, float a) override;
    void vertex(float x, float y, float z) override;
    void vertexUv(float x, float y, float z, float u, float v) override;
    void flush(velmor::ScreenContext* context, velmor::Material* material) override;
    void flushTextured(velmor::ScreenContext* context, velmor::Material* material,
                       const velmor::Texture& texture) override;

private:
    GameRenderer& renderer_;
    BatchOp batch_;
    Color color_;
    Color tint_{1, 1, 1, 1};
};

} // namespace sandbox
