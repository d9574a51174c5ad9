#include "sandbox/present/TextureStore.h"

#include "sandbox/present/BuiltInTextures.h"
#include "sandbox/present/PngFile.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

namespace sandbox {

namespace {

/// More than any frame shows; then the store begins anew.
constexpr std::size_t mostTextures = 1000;

Image checker() {
    Image image{16, 16};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool magenta = (x / 8 + y / 8) % 2 == 0;
            const std::uint8_t level = magenta ? 248 : 0;
            std::copy_n(std::array<std::uint8_t, 4>{level, 0, level, 255}.begin(), 4, image.at(x, y));
        }
    }
    return image;
}

Image white() {
    Image image{1, 1};
    std::fill(image.pixels.begin(), image.pixels.end(), std::uint8_t{255});
    return image;
}

void upload(unsigned texture, const Image& image) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Square pixels from near, a calm picture from afar. Tiles of 16 pixels merge into one pixel each at level 4.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 4);
    glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

TextureStore::~TextureStore() {
    for (const auto& [name, entry] : entries_) {
        glDeleteTextures(1, &entry.texture);
    }
}

unsigned TextureStore::find(const std::string& name) {
    if (entries_.size() > mostTextures) {
        for (const auto& [old, entry] : entries_) {
            glDeleteTextures(1, &entry.texture);
        }
        entries_.clear();
    }
    Entry& entry = entries_[name];
    load(entry, name);
    return entry.texture;
}

void TextureStore::load(Entry& entry, const std::string& name) {
    const bool isNew = entry.texture == 0;
    if (isNew) {
        glGenTextures(1, &entry.texture);
    }
    const auto source = source_ && !name.empty() ? source_(name) : nullptr;
    if (source) {
        if (isNew || source != entry.source) {
            upload(entry.texture, *source);
        }
        entry.source = source;
        return;
    }
    const bool lost = std::exchange(entry.source, nullptr) != nullptr;
    std::error_code failure;
    auto written = std::filesystem::last_write_time(name, failure);
    if (failure) {
        written = {};
    }
    if (!isNew && !lost && written == entry.written) {
        return;
    }
    entry.written = written;
    std::optional<Image> image = name.empty() ? white() : builtInTexture(name);
    if (!image) {
        image = readPng(name);
    }
    upload(entry.texture, image ? *image : checker());
}

} // namespace sandbox
