#include "sandbox/present/IconCanvas.h"

#include <algorithm>
#include <cmath>

namespace sandbox {

IconColor shaded(IconColor color, float light) {
    const auto channel = [&](unsigned shift) {
        const float level = static_cast<float>(color >> shift & 0xFFU) * light;
        return static_cast<IconColor>(std::clamp(level, 0.0F, 255.0F)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

void setPixel(Image& image, int x, int y, IconColor color, int alpha) {
    std::uint8_t* to = image.at(x, y);
    to[0] = static_cast<std::uint8_t>(color >> 16U);
    to[1] = static_cast<std::uint8_t>(color >> 8U);
    to[2] = static_cast<std::uint8_t>(color);
    to[3] = static_cast<std::uint8_t>(alpha);
}

void IconCanvas::put(int x, int y, Pixel pixel) {
    if (x >= 0 && y >= 0 && x < iconEdge && y < iconEdge) {
        pixels_[y][x] = pixel;
    }
}

bool IconCanvas::isFilled(int x, int y) const {
    return x >= 0 && y >= 0 && x < iconEdge && y < iconEdge && pixels_[y][x].filled;
}

void IconCanvas::line(float x0, float y0, float x1, float y1, float width, IconColor color) {
    for (int y = 0; y < iconEdge; ++y) {
        for (int x = 0; x < iconEdge; ++x) {
            const float px = static_cast<float>(x) - x0;
            const float py = static_cast<float>(y) - y0;
            const float dx = x1 - x0;
            const float dy = y1 - y0;
            const float along = std::clamp((px * dx + py * dy) / std::max(0.01F, dx * dx + dy * dy), 0.0F, 1.0F);
            if (std::hypot(px - dx * along, py - dy * along) <= width / 2) {
                put(x, y, {color, true, false});
            }
        }
    }
}

void IconCanvas::rect(int x0, int y0, int x1, int y1, IconColor color) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            put(x, y, {color, true, false});
        }
    }
}

void IconCanvas::disc(float x, float y, float radius, IconColor color) {
    line(x, y, x, y, radius * 2, color);
}

void IconCanvas::erase(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            put(x, y, {});
        }
    }
}

void IconCanvas::dot(int x, int y, IconColor color) {
    put(x, y, {color, true, true});
}

Image IconCanvas::finish() const {
    Image image{iconEdge, iconEdge};
    for (int y = 0; y < iconEdge; ++y) {
        for (int x = 0; x < iconEdge; ++x) {
            const Pixel& pixel = pixels_[y][x];
            if (pixel.filled) {
                const bool lit = !isFilled(x - 1, y) || !isFilled(x, y - 1);
                const bool shadowed = !isFilled(x + 1, y) || !isFilled(x, y + 1);
                const float light = pixel.fixed || lit == shadowed ? 1.0F : lit ? 1.22F : 0.74F;
                setPixel(image, x, y, shaded(pixel.color, light));
                continue;
            }
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (isFilled(x + dx, y + dy)) {
                    setPixel(image, x, y, shaded(pixels_[y + dy][x + dx].color, 0.32F));
                }
            }
        }
    }
    return image;
}

} // namespace sandbox
