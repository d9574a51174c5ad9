#include "sandbox/game/Region.h"

namespace sandbox {

const velmor::BlockRecord* Region::getBlock(const velmor::BlockPosition& position) {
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
    const Biome& biome = world_.biomeAt(position.x, position.z);
    velmor::BiomeRecord& record = biomes_[biome.name];
    if (record.name.empty()) {
        record.name = biome.name;
        // There the alpha comes first, here last.
        record.color = biome.color << 8 | biome.color >> 24;
    }
    return &record;
}

} // namespace sandbox
