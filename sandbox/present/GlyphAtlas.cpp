#include "sandbox/present/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sandbox {

namespace {

/// Sizes are kept in quarters of a pixel, so that a growing text does not fill the atlas.
constexpr float sizeSteps = 4;
/// Around each glyph, so that none is seen at the edge of another.
constexpr int gap = 1;

} // namespace

std::vector<std::uint8_t> GlyphAtlas::whitePoint() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(edge) * edge);
    for (int i = 1; i <= 4; ++i) {
        std::fill_n(pixels.end() - (i - 1) * edge - 4, 4, std::uint8_t{255});
    }
    return pixels;
}

const AtlasGlyph* GlyphAtlas::find(FontFace& face, char32_t character, float sizePixels) {
    const auto steps = static_cast<std::uint64_t>(std::lround(std::clamp(sizePixels, 1.0F, maxSizePixels) * sizeSteps));
    const std::uint64_t key =
        (static_cast<std::uint64_t>(character) << 16U | steps) << 1U | (&face == &FontFace::pixel());
    const auto found = glyphs_.find(key);
    if (found != glyphs_.end()) {
        return &found->second;
    }
    return place(key, face.rasterise(character, static_cast<float>(steps) / sizeSteps));
}

const AtlasGlyph* GlyphAtlas::place(std::uint64_t key, const GlyphBitmap& bitmap) {
    // The last rows hold the white point.
    constexpr int usableHeight = edge - 4;
    const int width = std::min(bitmap.width, edge - gap);
    const int height = std::min(bitmap.height, usableHeight - gap);
    if (shelfX_ + width + gap > edge) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (shelfY_ + height + gap > usableHeight) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        const auto row = bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width;
        std::copy_n(row, width, pixels_.begin() + static_cast<std::ptrdiff_t>(shelfY_ + y) * edge + shelfX_);
    }
    const AtlasGlyph glyph{shelfX_, shelfY_, width, height, bitmap.left, bitmap.top};
    shelfX_ += width + gap;
    shelfHeight_ = std::max(shelfHeight_, height + gap);
    changed_ = true;
    return &glyphs_.emplace(key, glyph).first->second;
}

void GlyphAtlas::clear() {
    pixels_ = whitePoint();
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    changed_ = true;
}

bool GlyphAtlas::takeChanged() {
    return std::exchange(changed_, false);
}

} // namespace sandbox
