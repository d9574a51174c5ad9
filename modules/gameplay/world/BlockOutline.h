#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// Colours on the block that the player looks at, in place of the game's thin lines.
class BlockOutline final : public Module {
public:
    static constexpr std::string_view className = "BlockOutline";

    BlockOutline();

    [[nodiscard]] std::string_view getName() const override { return "BlockOutline"; }

    /// Draws around `shape`, a box from the camera. Within a world frame of the render layer.
    void draw(const Box& shape) const;

    bool rainbow{};
    bool outline{true};
    Color outlineColor{1, 1, 1, 1};
    float outlineOpacity{1};
    /// In blocks.
    float thickness{};
    bool overlay{true};
    Color overlayColor{1, 1, 1, 1};
    float overlayOpacity{0.75F};
};

} // namespace velmor
