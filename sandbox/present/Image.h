#pragma once

#include <cstdint>
#include <vector>

namespace sandbox {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha).
struct Image {
    int width{};
    int height{};
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int widthPixels, int heightPixels)
        : width(widthPixels), height(heightPixels),
          pixels(static_cast<std::size_t>(widthPixels) * static_cast<std::size_t>(heightPixels) * 4) {}

    /// The first of the four bytes of a pixel. The pixel has to be inside the picture.
    [[nodiscard]] std::uint8_t* at(int x, int y) { return &pixels[offset(x, y)]; }
    [[nodiscard]] const std::uint8_t* at(int x, int y) const { return &pixels[offset(x, y)]; }

private:
    [[nodiscard]] std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
};

} // namespace sandbox
