#pragma once

#include "sandbox/DrawList.h"
#include "sandbox/Fonts.h"
#include "sandbox/present/GlyphAtlas.h"
#include "sandbox/present/TextReader.h"

#include <functional>
#include <optional>
#include <vector>

namespace sandbox {

/// Turns texts into triangles with texture coordinates of its atlas.
class TextPainter {
public:
    explicit TextPainter(FontMode mode) : mode_(mode) {}

    /// Adds the triangles of a text to `out`. `pixelsPerUnit` is the GUI scale, or 0 in the world, where a
    /// text has no size of its own in pixels. When the atlas is full `flush` has to draw and empty `out`.
    void append(std::vector<Vertex>& out, const TextOp& text, const std::optional<Matrix4>& matrix, float pixelsPerUnit,
                const std::function<void()>& flush);

    [[nodiscard]] GlyphAtlas& atlas() { return atlas_; }

private:
    struct Pass;
    void appendPass(const Pass& pass);
    void appendGlyph(const Pass& pass, char32_t character, Vec2 pen, const TextStyle& style, const Color& color);

    FontMode mode_;
    GlyphAtlas atlas_;
};

} // namespace sandbox
