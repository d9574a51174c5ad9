#include "sandbox/game/Textures.h"

#include "sandbox/present/PngFile.h"

namespace sandbox {
namespace {

constexpr std::int32_t fileOnDisk = 2;

velmor::Texture load(const velmor::ResourceKey& key) {
    auto texture = std::make_shared<velmor::TextureData>();
    texture->path = key.path;
    texture->fileSystem = key.fileSystem;
    texture->sizePixels = {16, 16};
    if (key.fileSystem == fileOnDisk) {
        if (const auto image = readPng(key.path)) {
            texture->sizePixels = {static_cast<float>(image->width), static_cast<float>(image->height)};
        } else {
            texture->path = placeholderTexture;
        }
    }
    return texture;
}

} // namespace

velmor::Texture Textures::get(const velmor::ResourceKey& key, bool forceReload) {
    velmor::Texture& texture = loaded_[{key.path, key.fileSystem}];
    if (texture == nullptr || forceReload) {
        texture = load(key);
    }
    return texture;
}

} // namespace sandbox
