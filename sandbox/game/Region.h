#pragma once

#include "core/host/BlockRegion.h"
#include "core/host/Items.h"
#include "sandbox/world/World.h"

#include <map>
#include <string>

namespace sandbox {

/// The blocks of a world as both sides see them.
class Region final : public velmor::BlockRegion {
public:
    /// `world` has to outlive it.
    explicit Region(const World& world) : world_(world) {}

    const velmor::BlockRecord* getBlock(const velmor::BlockPosition& position) override;
    const velmor::BiomeRecord* getBiome(const velmor::BlockPosition& position) override;
    velmor::Box getVisualShape(const velmor::BlockPosition& position) override;
    bool isClear(const velmor::Vec3& from, const velmor::Vec3& to) override { return world_.isClear(from, to); }

private:
    const World& world_;
    std::map<Block, velmor::BlockRecord> blocks_;
    std::map<std::string_view, velmor::BiomeRecord> biomes_;
};

} // namespace sandbox
