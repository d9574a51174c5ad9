#pragma once

#include "core/host/Actor.h"
#include "core/host/BlockRegion.h"
#include "core/host/Items.h"
#include "sandbox/game/GameObjects.h"
#include "sandbox/world/World.h"

#include <map>
#include <string>

namespace sandbox {

/// The blocks of a world as both sides see them: those in the chunks around the player.
class Region final : public velmor::BlockRegion {
public:
    /// All of them have to outlive it.
    Region(const World& world, const GameDimension& dimension, const velmor::Actor& player)
        : world_(world), dimension_(dimension), player_(player) {}

    [[nodiscard]] bool isLoaded(velmor::ChunkPosition chunk) const;
    [[nodiscard]] const World& world() const { return world_; }

    const velmor::BlockRecord* getBlock(const velmor::BlockPosition& position) override;
    const velmor::BiomeRecord* getBiome(const velmor::BlockPosition& position) override;
    velmor::Box getVisualShape(const velmor::BlockPosition& position) override;
    bool isClear(const velmor::Vec3& from, const velmor::Vec3& to) override { return world_.isClear(from, to); }

private:
    const World& world_;
    const GameDimension& dimension_;
    const velmor::Actor& player_;
    std::map<Block, velmor::BlockRecord> blocks_;
    std::map<std::string_view, velmor::BiomeRecord> biomes_;
};

} // namespace sandbox
