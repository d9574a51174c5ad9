#include "core/base/PngEncoder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

namespace velmor {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes somePixels(std::size_t count) {
    Bytes pixels(count);
    std::uint32_t value = 1;
    std::generate(pixels.begin(), pixels.end(), [&] {
        value = value * 1664525 + 1013904223;
        return static_cast<std::uint8_t>(value >> 24);
    });
    return pixels;
}

/// By the library that everybody reads such files with.
Bytes decoded(const Bytes& file, std::uint32_t width, std::uint32_t height, bool hasAlpha) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_NE(png_image_begin_read_from_memory(&image, file.data(), file.size()), 0) << image.message;
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    EXPECT_EQ(image.format, std::uint32_t{hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB});
    Bytes pixels(PNG_IMAGE_SIZE(image));
    EXPECT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
    EXPECT_EQ(image.warning_or_error, 0U) << image.message;
    return pixels;
}

std::uint32_t bigEndian(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

TEST(PngEncoder, WhatItWritesReadsBackAsItWas) {
    const struct {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        bool hasAlpha;
    } rows[] = {
        {"a pixel with alpha", 1, 1, true},
        {"a pixel without", 1, 1, false},
        {"a tile with alpha", 16, 16, true},
        {"a tile without", 16, 16, false},
        {"rows of odd length", 5, 3, false},
        {"the longest rows", 16383, 2, true},
        {"the longest rows without alpha", 21844, 1, false},
        {"more rows than a block", 2, 700, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Bytes pixels = somePixels(std::size_t{row.width} * row.height * (row.hasAlpha ? 4 : 3));
        Bytes file;
        ASSERT_TRUE(encodePng(file, row.width, row.height, pixels, row.hasAlpha));
        EXPECT_EQ(decoded(file, row.width, row.height, row.hasAlpha), pixels);
        // The stream by itself: readers of pictures don't all look at its check.
        constexpr std::size_t dataAt = 8 + 25 + 8;
        uLongf length = pixels.size() + row.height;
        Bytes unpacked(length);
        EXPECT_EQ(uncompress(unpacked.data(), &length, &file[dataAt], bigEndian(file, dataAt - 8)), Z_OK);
        EXPECT_EQ(length, unpacked.size());
    }
}

TEST(PngEncoder, ATileIsAsLongAsItHasToBeAndStandsBehindWhatIsThere) {
    Bytes out{1, 2, 3};
    ASSERT_TRUE(encodePng(out, 16, 16, somePixels(1024), true));
    EXPECT_EQ(out.size(), 3U + 8 + 25 + 12 + 1126 + 12);
    EXPECT_EQ(bigEndian(out, 3 + 8 + 25), 1126U);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 3), (Bytes{1, 2, 3}));
}

TEST(PngEncoder, WhatIsNoPictureWritesNothing) {
    const Bytes pixels = somePixels(4 * 16384);
    const struct {
        const char* name;
        std::uint32_t width;
        std::uint32_t height;
        std::size_t bytes;
    } rows[] = {
        {"no width", 0, 4, 0},
        {"no height", 4, 0, 0},
        {"a byte less", 2, 2, 15},
        {"a byte more", 2, 2, 17},
        {"too long a row", 16384, 1, 65536},
        {"a size past all bounds", 0x40000000, 0x40000000, 0},
    };
    for (const auto& row : rows) {
        Bytes out{7};
        EXPECT_FALSE(encodePng(out, row.width, row.height, std::span(pixels).first(row.bytes), true)) << row.name;
        EXPECT_EQ(out, Bytes{7}) << row.name;
    }
}

} // namespace
} // namespace velmor
