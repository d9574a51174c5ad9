#include "sandbox/present/FontFace.h"

#include "core/host/Geometry.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <utility>

namespace sandbox {

namespace {

constexpr const char* notoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* dotGothic = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
constexpr const char* dejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

constexpr float boxAdvance = 0.75F;
/// Brings the squares of DotGothic16 onto whole pixels, as a part of its size. Where they lie in the file every other
/// stroke would touch two pixels; this is the middle of the range in which none does.
constexpr velmor::Vec2 gridShift{-0.014F, 0.012F};

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library made{};
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return instance;
}

GlyphBitmap emptyBox(float sizePixels) {
    GlyphBitmap box;
    box.width = std::max(3, static_cast<int>(sizePixels * 0.6F));
    box.height = std::max(4, static_cast<int>(sizePixels * 0.7F));
    box.top = box.height;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const bool edge = x == 0 || y == 0 || x == box.width - 1 || y == box.height - 1;
            box.coverage.push_back(edge ? 255 : 0);
        }
    }
    return box;
}

std::uint8_t coverageAt(const FT_Bitmap& bitmap, int x, int y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        return (row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
    }
    return row[x];
}

/// The picture of a glyph, with each pixel as a square of `factor` pixels.
GlyphBitmap copied(const FT_GlyphSlotRec& slot, int factor) {
    GlyphBitmap glyph;
    glyph.width = static_cast<int>(slot.bitmap.width) * factor;
    glyph.height = static_cast<int>(slot.bitmap.rows) * factor;
    glyph.left = slot.bitmap_left * factor;
    glyph.top = slot.bitmap_top * factor;
    glyph.coverage.reserve(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            glyph.coverage.push_back(coverageAt(slot.bitmap, x / factor, y / factor));
        }
    }
    return glyph;
}

} // namespace

FontFace& FontFace::smooth() {
    static FontFace face{{notoSans, dejaVuSans, dotGothic}, 0};
    return face;
}

FontFace& FontFace::pixel() {
    static FontFace face{{dotGothic, notoSans, dejaVuSans}, 16};
    return face;
}

FontFace::FontFace(const std::vector<std::string>& files, int nativePixels) : nativePixels_(nativePixels) {
    for (const std::string& file : files) {
        FT_Face face{};
        if (library() && FT_New_Face(library(), file.c_str(), 0, &face) == 0) {
            faces_.push_back(face);
        }
    }
    for (std::size_t i = 0; i < latinAdvances_.size(); ++i) {
        latinAdvances_[i] = measure(static_cast<char32_t>(i));
    }
}

FT_FaceRec_* FontFace::faceOf(char32_t character) const {
    const auto found =
        std::find_if(faces_.begin(), faces_.end(), [&](FT_Face face) { return FT_Get_Char_Index(face, character); });
    return found != faces_.end() ? *found : faces_.empty() ? nullptr : faces_.front();
}

float FontFace::measure(char32_t character) const {
    const FT_Face face = faceOf(character < U' ' ? U' ' : character);
    const FT_UInt index = face ? FT_Get_Char_Index(face, character < U' ' ? U' ' : character) : 0;
    if (!face || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) {
        return boxAdvance;
    }
    return static_cast<float>(face->glyph->metrics.horiAdvance) / static_cast<float>(face->units_per_EM);
}

float FontFace::advance(char32_t character) {
    if (character < latinAdvances_.size()) {
        return latinAdvances_[character];
    }
    const auto [place, added] = advances_.try_emplace(character);
    if (added) {
        place->second = measure(character);
    }
    return place->second;
}

GlyphBitmap FontFace::rasterise(char32_t character, float sizePixels) {
    if (character <= U' ') {
        return {};
    }
    const FT_Face face = faceOf(character);
    if (!face) {
        return emptyBox(sizePixels);
    }
    const bool native = nativePixels_ != 0 && face == faces_.front() && FT_IS_SCALABLE(face) &&
                        std::fmod(sizePixels, static_cast<float>(nativePixels_)) == 0;
    const float shownPixels = std::exchange(sizePixels, native ? static_cast<float>(nativePixels_) : sizePixels);
    if (FT_Set_Char_Size(face, 0, std::lround(sizePixels * 64), 72, 72) != 0 ||
        FT_Load_Glyph(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    if (native) {
        const auto shift = [&](float part) { return std::lround(sizePixels * 64 * part); };
        FT_Outline_Translate(&face->glyph->outline, shift(gridShift.x), shift(gridShift.y));
    }
    if (FT_Render_Glyph(face->glyph, native ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    return copied(*face->glyph, static_cast<int>(shownPixels / sizePixels));
}

} // namespace sandbox
