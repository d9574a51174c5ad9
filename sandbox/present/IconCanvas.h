#pragma once

#include "sandbox/present/Image.h"
#include "sandbox/present/ItemIcons.h"

#include <cstdint>

namespace sandbox {

/// Red, green and blue, from the highest byte down.
using IconColor = std::uint32_t;

/// Draws an icon of a few plain shapes and then gives it light from the top left and a dark outline. What lies outside
/// is left out.
class IconCanvas {
public:
    void line(float x0, float y0, float x1, float y1, float width, IconColor color);
    /// From the first pixel to the last, both included.
    void rect(int x0, int y0, int x1, int y1, IconColor color);
    void disc(float x, float y, float radius, IconColor color);
    void erase(int x0, int y0, int x1, int y1);
    /// A pixel that the light leaves alone, such as a gleam.
    void dot(int x, int y, IconColor color);

    [[nodiscard]] Image finish() const;

private:
    struct Pixel {
        IconColor color{};
        bool filled{};
        bool fixed{};
    };

    [[nodiscard]] bool isFilled(int x, int y) const;
    void put(int x, int y, Pixel pixel);

    Pixel pixels_[iconEdge][iconEdge]{};
};

/// The colour made lighter (above 1) or darker.
[[nodiscard]] IconColor shaded(IconColor color, float light);
void setPixel(Image& image, int x, int y, IconColor color, int alpha = 255);

} // namespace sandbox
