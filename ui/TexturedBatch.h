#pragma once

#include "core/host/Geometry.h"

#include <cstdint>
#include <memory>

namespace velmor {

enum class Primitive : std::int32_t;
struct TextureData;

/// A batch of vertices with a texture on them, in their own colours: opened here, drawn with `materialTextured` at the
/// end of the scope. One at a time. Render thread, within a pass (see RenderFrame.h).
class TexturedBatch {
public:
    /// `texture` has to be there at the end of the scope.
    TexturedBatch(Primitive primitive, const std::shared_ptr<TextureData>& texture);
    ~TexturedBatch();
    TexturedBatch(const TexturedBatch&) = delete;
    TexturedBatch& operator=(const TexturedBatch&) = delete;

    /// `uv` in fractions of the texture. Finite, as the caller has tested.
    void vertex(Vec2 place, Vec2 uv);
    /// The same off the plane of the screen, for what a matrix turns.
    void vertexInSpace(const Vec3& place, Vec2 uv);

private:
    const std::shared_ptr<TextureData>& texture_;
};

/// All of the texture in two triangles, in the present colour, into the open batch of triangles. Nothing for a place
/// that isn't finite.
void texturedRectVerts(const RectF& place);

/// A quad in a batch of its own; `part` is what it shows of the texture, in fractions. Nothing for an empty texture,
/// and for a place that isn't finite.
void drawTexturedQuad(const std::shared_ptr<TextureData>& texture, const RectF& place, const RectF& part);

} // namespace velmor
