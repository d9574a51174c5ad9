#pragma once

#include "sandbox/DrawList.h"
#include "sandbox/world/World.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace sandbox {

/// Builds what can be seen of the terrain. Costs time: to be called only for a frame that is looked at.
class WorldMesh {
public:
    /// `world` has to outlive it.
    explicit WorldMesh(const World& world) : world_(world) {}

    /// Fills DrawList::terrain with the chunks within the view distance, the nearest first. `budget` is the greatest
    /// number of chunks to be built in this call, so that a window never stands still; those that lack come later.
    void append(DrawList& list, Vec3 cameraPosition, int viewDistanceChunks, int budget = 100000);
    /// A block of that column has changed. The chunks that show it are built anew in the next append(), whatever its
    /// budget: one would see through the world until then.
    void noteChange(int x, int z);

private:
    [[nodiscard]] std::shared_ptr<const ChunkMesh> build(int chunkX, int chunkZ) const;

    const World& world_;
    /// Null for a chunk that has changed since it was built.
    std::unordered_map<std::uint64_t, std::shared_ptr<const ChunkMesh>> meshes_;
};

} // namespace sandbox
