#include "modules/hud/MapTiles.h"

#include "core/base/Hashing.h"
#include "core/base/PngEncoder.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/GameFunctions.h"
#include "core/host/SlimeChunk.h"
#include "core/host/World.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace velmor {
namespace {

constexpr std::size_t columns = std::size_t{chunkEdge} * chunkEdge;
constexpr std::int32_t channels = 4;
/// Servers may send as many as they like.
constexpr std::size_t mostChanges = 256;

HashedName nameOf(ChunkPosition chunk) {
    std::string text = fmt::format(fmt::runtime(scrambled<"velmor_map_{}_{}">()), chunk.x, chunk.z);
    const std::uint64_t hash = fnv1a64(text);
    return {hash, std::move(text)};
}

void unload(TextureStore& store, const MapTile& tile) {
    if (store.isLoaded(tile.name)) {
        store.unload(tile.name);
    }
}

std::uint8_t toByte(float channel) {
    // What isn't a number is black.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0F) * 255) : 0;
}

bool contains(const std::vector<ChunkPosition>& chunks, ChunkPosition chunk) {
    return std::find(chunks.begin(), chunks.end(), chunk) != chunks.end();
}

/// Goes round `middle`, farther away with each turn, until `visit` gives true.
template <typename Visit>
bool walkSpiral(ChunkPosition middle, std::int32_t radius, Visit visit) {
    static constexpr std::array<ChunkPosition, 4> directions{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    ChunkPosition chunk = middle;
    std::size_t runs = 0;
    for (std::int32_t length = 1; length <= 2 * radius + 3; ++length) {
        for (int run = 0; run < 2; ++run, ++runs) {
            const ChunkPosition& direction = directions[runs % directions.size()];
            for (std::int32_t step = 0; step < length; ++step) {
                chunk = {chunk.x + direction.x, chunk.z + direction.z};
                if (visit(chunk)) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace

/// What a frame samples from, and where it brings the picture.
struct MapTiles::Source {
    TextureStore& store;
    BlockRegion& region;
    std::int32_t lowerHeight;
};

MapTiles::MapTiles() : pixels_(columns * channels) {
    changes_.reserve(mostChanges);
    taken_.reserve(mostChanges);
    fillSlots();
}

void MapTiles::noteChange(ChunkPosition chunk) {
    const std::lock_guard locked(changesLock_);
    if (contains(changes_, chunk)) {
        return;
    }
    if (changes_.size() < mostChanges) {
        changes_.push_back(chunk);
    } else {
        allChanged_ = true;
    }
    hasChanges_.store(true, std::memory_order_release);
}

void MapTiles::takeChanges() {
    if (!hasChanges_.load(std::memory_order_acquire)) {
        return;
    }
    bool all = false;
    taken_.clear();
    {
        const std::lock_guard locked(changesLock_);
        taken_.swap(changes_);
        all = std::exchange(allChanged_, false);
        hasChanges_.store(false, std::memory_order_relaxed);
    }
    for (MapTile& tile : tiles_) {
        tile.isStale = tile.isStale || all || contains(taken_, tile.chunk);
    }
}

void MapTiles::update(TextureStore& store, const LocalPlayer& player, std::int32_t radius) {
    BlockRegion* const region = getRegion(player);
    followWorld(store, player, region);
    if (region == nullptr || player.dimension == nullptr) {
        return;
    }
    takeChanges();
    center_ = chunkAt(player.state.position);
    dropFar(store);
    fillSlots();
    const Source source{store, *region, player.dimension->lowerHeight};
    const auto workOn = [&](ChunkPosition chunk) { return work(source, chunk); };
    if (!workOn(center_) && !walkSpiral(center_, radius, workOn)) {
        empty_.clear();
    }
}

// Two worlds may follow each other within a frame. The level's time is no sign of that: servers set it back all the
// time.
void MapTiles::followWorld(TextureStore& store, const LocalPlayer& player, const BlockRegion* region) {
    WorldMark now{player.level, player.dimension, region, 0, 0};
    if (player.dimension != nullptr) {
        now.dimensionId = player.dimension->id;
    }
    if (player.level != nullptr) {
        now.seed = player.level->seed;
    }
    if (now != world_) {
        clear(&store);
        world_ = now;
    }
}

void MapTiles::dropFar(TextureStore& store) {
    std::erase_if(tiles_, [&](const MapTile& tile) {
        const bool isFar = !isNear(tile.chunk);
        if (isFar) {
            unload(store, tile);
        }
        return isFar;
    });
}

bool MapTiles::work(const Source& source, ChunkPosition chunk) {
    if (!isNear(chunk)) {
        return false;
    }
    const MapTile* const tile = find(chunk);
    if (tile != nullptr && !tile->isStale && source.store.isValid(tile->name)) {
        return false;
    }
    const BlockPosition bottom{chunk.x * chunkEdge, source.lowerHeight, chunk.z * chunkEdge};
    if (source.region.getBlock(bottom) == nullptr || contains(empty_, chunk)) {
        return false;
    }
    if (!sample(source, chunk)) {
        empty_.push_back(chunk);
    }
    return true;
}

bool MapTiles::sample(const Source& source, ChunkPosition chunk) {
    constexpr std::int32_t detail = 1;
    constexpr std::int32_t top = 320;
    const BlockPosition from{chunk.x * chunkEdge + chunkEdge / 2, source.lowerHeight,
                             chunk.z * chunkEdge + chunkEdge / 2};
    const BlockPosition to{from.x, top, from.z};
    colors_.assign(columns, {});
    game::sampleMapColors(&source.region, detail, &from, &to, chunkEdge, chunkEdge, &colors_);
    file_.clear();
    if (!paint() || !encodePng(file_, chunkEdge, chunkEdge, pixels_, true) ||
        !game::decodeImage(&image_, &file_, channels)) {
        return false;
    }
    MapTile& tile = tileOf(chunk);
    source.store.upload(tile.name, image_);
    tile.isStale = false;
    return true;
}

bool MapTiles::paint() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{});
    bool isSeen = false;
    for (std::size_t i = 0; i < std::min(columns, colors_.size()); ++i) {
        const auto& [color, isSet] = colors_[i];
        if (isSet != 0) {
            isSeen = true;
            std::uint8_t* const pixel = &pixels_[i * channels];
            pixel[0] = toByte(color.r);
            pixel[1] = toByte(color.g);
            pixel[2] = toByte(color.b);
            pixel[3] = 255;
        }
    }
    return isSeen;
}

MapTile& MapTiles::tileOf(ChunkPosition chunk) {
    std::int16_t& number = slots_[slotOf(chunk)];
    if (number == noTile) {
        number = static_cast<std::int16_t>(tiles_.size());
        tiles_.push_back({chunk, nameOf(chunk), isSlimeChunk(chunk.x, chunk.z), false});
    }
    return tiles_[static_cast<std::size_t>(number)];
}

void MapTiles::clear(TextureStore* store) {
    for (const MapTile& tile : tiles_) {
        if (store != nullptr) {
            unload(*store, tile);
        }
    }
    tiles_.clear();
    empty_.clear();
    fillSlots();
}

const MapTile* MapTiles::find(ChunkPosition chunk) const {
    const std::int16_t number = isNear(chunk) ? slots_[slotOf(chunk)] : noTile;
    return number == noTile ? nullptr : &tiles_[static_cast<std::size_t>(number)];
}

bool MapTiles::isNear(ChunkPosition chunk) const {
    const auto x = std::int64_t{chunk.x} - center_.x;
    const auto z = std::int64_t{chunk.z} - center_.z;
    return x * x + z * z < (keptDistance + 1) * (keptDistance + 1);
}

std::size_t MapTiles::slotOf(ChunkPosition chunk) const {
    return static_cast<std::size_t>((chunk.z - center_.z + keptDistance) * slotsPerRow + chunk.x - center_.x +
                                    keptDistance);
}

void MapTiles::fillSlots() {
    slots_.fill(noTile);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        slots_[slotOf(tiles_[i].chunk)] = static_cast<std::int16_t>(i);
    }
}

} // namespace velmor
