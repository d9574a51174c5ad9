#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace sandbox {

/// Coverage of a glyph's pixels, from 0 to 255, rows from the top.
struct GlyphBitmap {
    int width{};
    int height{};
    /// From the pen to the left column, and from the base line up to the top row, in pixels.
    int left{};
    int top{};
    std::vector<std::uint8_t> coverage;
};

/// A font file, with other files for what it lacks. With no file at all every character is an empty box of a fixed
/// width. Render thread only.
class FontFace {
public:
    /// The two faces that the game's fonts are made of. They live until the process ends.
    static FontFace& smooth();
    static FontFace& pixel();

    /// How far the pen moves, as a part of the font's size: the same at every size.
    [[nodiscard]] float advance(char32_t character);
    /// Without grey where the size is one that the pixel font was drawn for.
    [[nodiscard]] GlyphBitmap rasterise(char32_t character, float sizePixels);

private:
    explicit FontFace(const std::vector<std::string>& files, int nativePixels);
    [[nodiscard]] float measure(char32_t character) const;
    [[nodiscard]] FT_FaceRec_* faceOf(char32_t character) const;

    std::vector<FT_FaceRec_*> faces_;
    /// The pixel font's own size, of which every multiple is free of grey; 0 for a font of curves.
    int nativePixels_;
    std::array<float, 128> latinAdvances_{};
    std::unordered_map<char32_t, float> advances_;
};

} // namespace sandbox
