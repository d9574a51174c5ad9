#include "sandbox/present/TextPainter.h"

#include "sandbox/present/VertexMath.h"

#include <algorithm>
#include <cmath>

namespace sandbox {

namespace {

/// The shadow lies this far to the right and below, in UI units at scale 1, and is this bright.
constexpr float shadowOffset = 0.75F;
constexpr float shadowLight = 0.25F;
/// How far the top of an italic character leans to the right, as a part of its height.
constexpr float lean = 0.2F;
/// Size of the letters in the world, before it is seen from near or far.
constexpr float worldTextPixels = 32;

/// By how much the matrix enlarges, so that glyphs are made in the size in which they are seen.
float enlargement(const std::optional<Matrix4>& matrix) {
    if (!matrix) {
        return 1;
    }
    const float* m = matrix->m;
    const float area = std::abs(m[0] * m[5] - m[1] * m[4]);
    return std::isfinite(area) && area > 0 ? std::sqrt(area) : 1;
}

/// Whether the matrix leaves glyphs upright and in their size, so that their pixels can lie on the picture's.
bool keepsPixels(const std::optional<Matrix4>& matrix) {
    return !matrix || (matrix->m[1] == 0 && matrix->m[4] == 0 && matrix->m[0] > 0 && matrix->m[0] == matrix->m[5]);
}

void appendQuad(std::vector<Vertex>& out, const std::array<Vertex, 4>& corners) {
    if (std::all_of(corners.begin(), corners.end(), isFinite)) {
        for (const std::size_t i : {0, 1, 2, 0, 2, 3}) {
            out.push_back(corners[i]);
        }
    }
}

} // namespace

/// A text is drawn once or, with a shadow, twice.
struct TextPainter::Pass {
    std::vector<Vertex>& out;
    const TextOp& text;
    const std::optional<Matrix4>& matrix;
    const std::function<void()>& flush;
    /// Of the letters in the atlas.
    float sizePixels;
    /// Pixels of the atlas to a unit of the text.
    float glyphPixelsPerUnit;
    float pixelsPerUnit;
    float offset;
    float light;
};

void TextPainter::append(std::vector<Vertex>& out, const TextOp& text, const std::optional<Matrix4>& matrix,
                         float pixelsPerUnit, const std::function<void()>& flush) {
    const float scale = pixelsPerUnit > 0 ? pixelsPerUnit * enlargement(matrix) : worldTextPixels / fontSize;
    const float wanted = fontSize * text.scale * scale;
    if (!(wanted >= 1) || !std::isfinite(wanted)) {
        return;
    }
    const float size = std::min(wanted, GlyphAtlas::maxSizePixels);
    Pass pass{out, text, matrix, flush, size, scale * size / wanted, pixelsPerUnit, 0, 1};
    if (text.shadow) {
        // Whole pixels, or the shadow would only blur the text.
        pass.offset = std::max(1.0F, std::round(shadowOffset * text.scale * scale)) / scale;
        pass.light = shadowLight;
        appendPass(pass);
        pass.offset = 0;
        pass.light = 1;
    }
    appendPass(pass);
}

void TextPainter::appendPass(const Pass& pass) {
    const TextOp& text = pass.text;
    FontFace& face = isPixelFont(text.font) ? FontFace::pixel() : FontFace::smooth();
    Vec2 pen{text.position.x + pass.offset, text.position.y + pass.offset + baseLine * text.scale};
    TextReader reader{text.text};
    while (const auto character = reader.next()) {
        if (*character == U'\n') {
            pen = {text.position.x + pass.offset, pen.y + lineHeight * text.scale};
            continue;
        }
        const TextStyle& style = reader.style();
        Color color = style.color.value_or(text.color);
        color = {color.r * pass.light, color.g * pass.light, color.b * pass.light, text.color.a * text.alpha};
        const float advance = advanceOf(mode_, text.font, *character, style.bold) * text.scale;
        Vec2 place = pen;
        if (mode_ == FontMode::Fixed) {
            place.x += (advance - face.advance(*character) * fontSize * text.scale) / 2;
        }
        appendGlyph(pass, *character, place, style, color);
        if (style.bold) {
            appendGlyph(pass, *character, {place.x + boldOffset * text.scale, place.y}, style, color);
        }
        if (style.underlined) {
            const float top = pen.y + 0.75F * text.scale;
            const float bottom = top + 0.5F * text.scale;
            constexpr float white = 1 - 2.0F / GlyphAtlas::edge;
            const auto corner = [&](float x, float y) { return moved({x, y, 0, color, white, white}, pass.matrix); };
            appendQuad(pass.out, {corner(pen.x, top), corner(pen.x, bottom), corner(pen.x + advance, bottom),
                                  corner(pen.x + advance, top)});
        }
        pen.x += advance;
    }
}

void TextPainter::appendGlyph(const Pass& pass, char32_t character, Vec2 pen, const TextStyle& style,
                              const Color& color) {
    FontFace& face = isPixelFont(pass.text.font) ? FontFace::pixel() : FontFace::smooth();
    const AtlasGlyph* glyph = atlas_.find(face, character, pass.sizePixels);
    if (!glyph) {
        pass.flush();
        atlas_.clear();
        glyph = atlas_.find(face, character, pass.sizePixels);
    }
    if (!glyph || glyph->width == 0) {
        return;
    }
    if (pass.pixelsPerUnit > 0 && keepsPixels(pass.matrix)) {
        // The pen on whole pixels of the picture: glyphs stay as sharp as they were made.
        const float factor = pass.matrix ? pass.matrix->m[0] : 1;
        const Vec2 shift = pass.matrix ? Vec2{pass.matrix->m[12], pass.matrix->m[13]} : Vec2{};
        const auto snap = [&](float value, float by) {
            return (std::round((value * factor + by) * pass.pixelsPerUnit) / pass.pixelsPerUnit - by) / factor;
        };
        pen = {snap(pen.x, shift.x), snap(pen.y, shift.y)};
    }
    const auto corner = [&](int x, int y) {
        const float right = static_cast<float>(glyph->left + x) / pass.glyphPixelsPerUnit;
        const float up = static_cast<float>(glyph->top - y) / pass.glyphPixelsPerUnit;
        const Vertex vertex{pen.x + right + (style.italic ? lean * up : 0),
                            pen.y - up,
                            0,
                            color,
                            static_cast<float>(glyph->x + x) / GlyphAtlas::edge,
                            static_cast<float>(glyph->y + y) / GlyphAtlas::edge};
        return moved(vertex, pass.matrix);
    };
    appendQuad(pass.out,
               {corner(0, 0), corner(0, glyph->height), corner(glyph->width, glyph->height), corner(glyph->width, 0)});
}

} // namespace sandbox
