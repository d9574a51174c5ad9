#pragma once

#include "sandbox/present/FontFace.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sandbox {

/// A glyph that stands in the atlas: its rectangle in pixels, and how it lies around the pen.
struct AtlasGlyph {
    int x{};
    int y{};
    int width{};
    int height{};
    int left{};
    int top{};
};

/// The picture that holds the glyphs in use, each at the size in pixels in which it is shown. Its last corner is white,
/// for lines under a text.
class GlyphAtlas {
public:
    static constexpr int edge = 1024;
    /// Larger glyphs are drawn as an enlargement of these.
    static constexpr float maxSizePixels = 128;

    /// Null if the atlas is full; then draw what refers to it, clear() it and ask again.
    const AtlasGlyph* find(FontFace& face, char32_t character, float sizePixels);
    void clear();

    /// Coverage, one byte a pixel.
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// Whether pixels have changed since the last call.
    [[nodiscard]] bool takeChanged();

private:
    const AtlasGlyph* place(std::uint64_t key, const GlyphBitmap& bitmap);

    std::vector<std::uint8_t> pixels_ = whitePoint();
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int shelfX_{};
    int shelfY_{};
    int shelfHeight_{};
    bool changed_{true};

    static std::vector<std::uint8_t> whitePoint();
};

} // namespace sandbox
