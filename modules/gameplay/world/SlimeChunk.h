#pragma once

#include "core/host/BlockRegion.h"
#include "modules/Module.h"

#include <string_view>
#include <vector>

namespace velmor {

/// Areas below or above the player that show in which chunks around him slimes come up.
class SlimeChunk final : public Module {
public:
    static constexpr std::string_view className = "SlimeChunk";

    SlimeChunk();

    [[nodiscard]] std::string_view getName() const override { return "SlimeChunk"; }
    void onRenderWorld() override;

    /// In chunks.
    std::int32_t radius{5};
    /// From the camera to the areas, in blocks.
    float verticalOffset{-64};
    Color color{0, 1, 0, 0.25F};
    Color outlineColor{0, 1, 0, 0.5F};
    float outlineThickness{0.5F};

private:
    /// All chunks that are at most `radius` away from one, along both axes.
    struct Square {
        [[nodiscard]] bool holds(const ChunkPosition& chunk) const;
        friend bool operator==(const Square&, const Square&) = default;

        ChunkPosition middle;
        /// Below 0 for none at all.
        std::int32_t radius{-1};
    };

    void lookAround(const Square& wanted);

    /// Those of `known_` in which slimes come up. What a chunk is never changes, and takes time to work out.
    std::vector<ChunkPosition> slimeChunks_;
    Square known_;
};

} // namespace velmor
