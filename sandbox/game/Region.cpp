#include "sandbox/game/Region.h"

#include <algorithm>
#include <cstdlib>

namespace sandbox {
namespace {

velmor::ChunkPosition chunkOf(const velmor::BlockPosition& block) {
    return {velmor::chunkOf(block.x), velmor::chunkOf(block.z)};
}

} // namespace

bool Region::isLoaded(velmor::ChunkPosition chunk) const {
    const velmor::ChunkPosition middle = velmor::chunkAt(player_.state.position);
    return std::max(std::abs(chunk.x - middle.x), std::abs(chunk.z - middle.z)) <= dimension_.loadedChunks;
}

const velmor::BlockRecord* Region::getBlock(const velmor::BlockPosition& position) {
    if (!isLoaded(chunkOf(position))) {
        return nullptr;
    }
    const Block block = world_.blockAt(position.x, position.y, position.z);
    velmor::BlockRecord& record = blocks_[block];
    if (record.name.empty()) {
        record.id = static_cast<std::uint16_t>(block);
        record.name = blockName(block);
        record.fullName = "minecraft:" + record.name;
    }
    return &record;
}

const velmor::BiomeRecord* Region::getBiome(const velmor::BlockPosition& position) {
    if (!isLoaded(chunkOf(position))) {
        return nullptr;
    }
    const Biome& biome = world_.biomeAt(position.x, position.z);
    velmor::BiomeRecord& record = biomes_[biome.name];
    if (record.name.empty()) {
        record.name = biome.name;
        // There the alpha comes first, here last.
        record.color = biome.color << 8 | biome.color >> 24;
    }
    return &record;
}

velmor::Box Region::getVisualShape(const velmor::BlockPosition& position) {
    const Block block = world_.blockAt(position.x, position.y, position.z);
    // From the sides of the block, and from its top.
    const float margin = isPlant(block) ? 0.2F : isBlockEntity(block) ? 0.06F : 0;
    const float height = isPlant(block) ? 0.7F : isBlockEntity(block) ? 0.88F : 1;
    const velmor::Vec3 corner{static_cast<float>(position.x), static_cast<float>(position.y),
                              static_cast<float>(position.z)};
    return {{corner.x + margin, corner.y, corner.z + margin},
            {corner.x + 1 - margin, corner.y + height, corner.z + 1 - margin}};
}

} // namespace sandbox
