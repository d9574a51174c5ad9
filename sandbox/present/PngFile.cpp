#include "sandbox/present/PngFile.h"

#include <png.h>

#include <system_error>

namespace sandbox {

namespace {

png_image emptyPng() {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    return png;
}

/// What a read of that header has begun on.
std::optional<Image> finishRead(png_image& png, bool hasBegun) {
    std::optional<Image> image;
    if (hasBegun && png.width <= maxPictureEdge && png.height <= maxPictureEdge) {
        png.format = PNG_FORMAT_RGBA;
        image.emplace(static_cast<int>(png.width), static_cast<int>(png.height));
        if (png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr) == 0) {
            image.reset();
        }
    }
    png_image_free(&png);
    return image;
}

} // namespace

std::optional<Image> readPng(const std::filesystem::path& path) {
    // libpng would wait for ever at a pipe.
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure)) {
        return std::nullopt;
    }
    png_image png = emptyPng();
    return finishRead(png, png_image_begin_read_from_file(&png, path.c_str()) != 0);
}

std::optional<Image> decodePng(std::span<const std::uint8_t> file) {
    png_image png = emptyPng();
    return finishRead(png, png_image_begin_read_from_memory(&png, file.data(), file.size()) != 0);
}

bool writePng(const std::filesystem::path& path, const Image& image, std::string& error) {
    std::vector<std::uint8_t> colors;
    colors.reserve(image.pixels.size() / 4 * 3);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        colors.insert(colors.end(), &image.pixels[i], &image.pixels[i] + 3);
    }
    png_image png = emptyPng();
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // On failure libpng removes what it has begun to write.
    if (png_image_write_to_file(&png, path.c_str(), 0, colors.data(), 0, nullptr) == 0) {
        error = "cannot write " + path.string() + ": " + png.message;
        return false;
    }
    return true;
}

} // namespace sandbox
