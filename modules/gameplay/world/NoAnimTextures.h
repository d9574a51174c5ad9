#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// Textures that move, such as fire and water, stand still or move less often.
class NoAnimTextures final : public Module {
public:
    static constexpr std::string_view className = "NoAnimTextures";

    NoAnimTextures();

    [[nodiscard]] std::string_view getName() const override { return "NoAnimTextures"; }

    /// Whether the game may move its textures at this moment, which counts as their last one then. Render thread.
    [[nodiscard]] bool takeUpdate();

    bool throttle{};
    std::int32_t updatesPerSecond{20};

private:
    /// By steadyMillis().
    std::int64_t lastUpdate_{};
};

} // namespace velmor
