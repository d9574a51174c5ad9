#pragma once

#include "core/host/Render.h"
#include "sandbox/present/Image.h"

#include <functional>
#include <map>
#include <utility>

namespace sandbox {

/// A picture of the game's that stands for one that can't be loaded.
inline constexpr const char* placeholderTexture = "textures/misc/missing";

/// The pictures that anybody asked for or brought.
class Textures final : public velmor::TextureStore {
public:
    velmor::Texture get(const velmor::ResourceKey& key, bool forceReload) override;
    [[nodiscard]] bool isLoaded(const velmor::HashedName& name) override;
    [[nodiscard]] bool isValid(const velmor::HashedName& name) override;
    void upload(const velmor::HashedName& name, const velmor::DecodedImage& image) override;
    void unload(const velmor::HashedName& name) override;
    [[nodiscard]] velmor::Texture find(const velmor::HashedName& name) override;

    /// Tells the skins of the players who are in the world now.
    std::function<bool(const velmor::DecodedImage& image)> isSkin{[](const auto& /*image*/) { return false; }};
    /// How often one of these was brought, and how often it was taken out again.
    std::int32_t skinUploads{};
    std::int32_t skinUnloads{};

    struct Upload {
        std::string name;
        /// Null once it was unloaded.
        std::shared_ptr<const Image> image;
        velmor::Texture handle;
        int count{};
        bool isSkin{};
    };
    /// By the hash of the name: all that were ever brought.
    [[nodiscard]] const std::map<std::uint64_t, Upload>& uploads() const { return uploads_; }
    /// What a presenter draws under that name; null for what isn't loaded.
    [[nodiscard]] std::shared_ptr<const Image> picture(const std::string& name) const;

private:
    [[nodiscard]] const Upload* findLoaded(std::uint64_t hash) const;

    /// By path and file system.
    std::map<std::pair<std::string, std::int32_t>, velmor::Texture> loaded_;
    std::map<std::uint64_t, Upload> uploads_;
};

} // namespace sandbox
