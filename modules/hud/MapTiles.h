#pragma once

#include "core/host/BlockRegion.h"
#include "core/host/Render.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace velmor {

class LocalPlayer;

/// The picture of a chunk from above, a pixel a block, north upwards.
struct MapTile {
    ChunkPosition chunk;
    /// What the game's store of textures has the picture by.
    HashedName name;
    bool isSlimeChunk{};
    /// The chunk has changed since.
    bool isStale{};
};

/// The pictures of the chunks around the player, kept in the game's store of textures until the player is far away.
///
/// A chunk is sampled once and again only when it changed; its old picture stays until the new one is there. Nothing of
/// the game's is kept but names in its store. Belongs to the frame's thread, but for noteChange().
class MapTiles {
public:
    MapTiles();

    /// Has the chunk sampled again, if it has a picture. Any thread.
    void noteChange(ChunkPosition chunk);

    /// The work of a frame: lets go of what is too far away, or of another world, and samples one chunk at most, of
    /// those up to `radius` and a little more from the player. His position has to be finite.
    void update(TextureStore& store, const LocalPlayer& player, std::int32_t radius);
    /// Takes every picture out of the store, which is null in a game without one.
    void clear(TextureStore* store);

    /// Null for a chunk without a picture. Good until the next call that changes something.
    [[nodiscard]] const MapTile* find(ChunkPosition chunk) const;

private:
    /// In chunks, without the fraction. What is farther away is let go.
    static constexpr std::int32_t keptDistance = 8;
    static constexpr std::int32_t slotsPerRow = 2 * keptDistance + 1;
    static constexpr std::int16_t noTile = -1;

    /// What tells one world from another. The addresses are compared and never followed: what was there may be gone.
    struct WorldMark {
        const void* level{};
        const void* dimension{};
        const void* region{};
        std::int32_t dimensionId{};
        std::int64_t seed{};

        friend bool operator==(const WorldMark&, const WorldMark&) = default;
    };
    struct Source;

    void followWorld(TextureStore& store, const LocalPlayer& player, const BlockRegion* region);
    void takeChanges();
    void dropFar(TextureStore& store);
    /// True if that was the frame's work.
    bool work(const Source& source, ChunkPosition chunk);
    bool sample(const Source& source, ChunkPosition chunk);
    /// Of what was sampled; false if there is nothing to be seen.
    bool paint();
    [[nodiscard]] MapTile& tileOf(ChunkPosition chunk);
    [[nodiscard]] bool isNear(ChunkPosition chunk) const;
    /// Of a chunk that is near.
    [[nodiscard]] std::size_t slotOf(ChunkPosition chunk) const;
    void fillSlots();

    std::vector<MapTile> tiles_;
    ChunkPosition center_;
    /// By place around `center_`: the number of the tile.
    std::array<std::int16_t, std::size_t{slotsPerRow} * slotsPerRow> slots_{};
    WorldMark world_;
    /// Chunks that are loaded and gave no picture. They have their next turn when all others had theirs.
    std::vector<ChunkPosition> empty_;

    // Kept for their memory.
    std::vector<MapColor> colors_;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint8_t> file_;
    DecodedImage image_;
    std::vector<ChunkPosition> taken_;

    // Between the threads.

    std::mutex changesLock_;
    std::vector<ChunkPosition> changes_;
    /// More than are kept one by one.
    bool allChanged_{};
    std::atomic<bool> hasChanges_{};
};

} // namespace velmor
