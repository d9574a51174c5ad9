#include "sandbox/game/Textures.h"

#include "core/base/Hashing.h"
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

const Textures::Upload* Textures::findLoaded(std::uint64_t hash) const {
    const auto found = uploads_.find(hash);
    return found == uploads_.end() || found->second.image == nullptr ? nullptr : &found->second;
}

bool Textures::isLoaded(const velmor::HashedName& name) {
    return findLoaded(name.hash) != nullptr;
}

bool Textures::isValid(const velmor::HashedName& name) {
    const Upload* const upload = findLoaded(name.hash);
    return upload != nullptr && !upload->image->pixels.empty();
}

void Textures::upload(const velmor::HashedName& name, const velmor::DecodedImage& image) {
    Upload& upload = uploads_[name.hash];
    auto own = std::make_shared<Image>();
    if (image.channels == 4 && name.hash == velmor::fnv1a64(name.text)) {
        own->width = image.width;
        own->height = image.height;
        own->pixels = image.pixels;
    }
    auto handle = std::make_shared<velmor::TextureData>();
    handle->path = name.text;
    handle->sizePixels = {static_cast<float>(own->width), static_cast<float>(own->height)};
    const bool skin = isSkin(image);
    skinUploads += skin ? 1 : 0;
    upload = {name.text, std::move(own), std::move(handle), upload.count + 1, skin};
}

void Textures::unload(const velmor::HashedName& name) {
    if (const auto found = uploads_.find(name.hash); found != uploads_.end()) {
        skinUnloads += found->second.isSkin && found->second.image != nullptr ? 1 : 0;
        found->second.image = nullptr;
        found->second.handle = nullptr;
    }
}

velmor::Texture Textures::find(const velmor::HashedName& name) {
    const Upload* const upload = findLoaded(name.hash);
    return upload == nullptr ? nullptr : upload->handle;
}

std::shared_ptr<const Image> Textures::picture(const std::string& name) const {
    const Upload* const upload = findLoaded(velmor::fnv1a64(name));
    return upload == nullptr || upload->image->pixels.empty() ? nullptr : upload->image;
}

} // namespace sandbox
