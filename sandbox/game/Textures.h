#pragma once

#include "core/host/Render.h"

#include <map>
#include <utility>

namespace sandbox {

/// A picture of the game's that stands for one that can't be loaded.
inline constexpr const char* placeholderTexture = "textures/misc/missing";

/// The pictures that anybody asked for.
class Textures final : public velmor::TextureStore {
public:
    velmor::Texture get(const velmor::ResourceKey& key, bool forceReload) override;

private:
    /// By path and file system.
    std::map<std::pair<std::string, std::int32_t>, velmor::Texture> loaded_;
};

} // namespace sandbox
