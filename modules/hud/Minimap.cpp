#include "modules/hud/Minimap.h"

#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/Game.h"
#include "core/host/Packets.h"
#include "ui/Batch.h"
#include "ui/Images.h"
#include "ui/PushedMatrix.h"
#include "ui/RenderFrame.h"
#include "ui/Shapes.h"
#include "ui/TexturedBatch.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

constexpr RectF wholeTexture{0, 0, 1, 1};

TextureStore* textureStore() {
    return client.gameClient == nullptr ? nullptr : client.gameClient->textures;
}

bool isSomewhere(const LocalPlayer& player) {
    return std::isfinite(player.state.position.x) && std::isfinite(player.state.position.z);
}

RectF clipped(const RectF& rect, const RectF& to) {
    return {std::max(rect.x0, to.x0), std::max(rect.y0, to.y0), std::min(rect.x1, to.x1), std::min(rect.y1, to.y1)};
}

bool isEmpty(const RectF& rect) {
    return !(rect.x0 < rect.x1 && rect.y0 < rect.y1);
}

void fillClipped(const RectF& rect, const RectF& area, const Color& color) {
    const RectF shown = clipped(rect, area);
    if (!isEmpty(shown)) {
        fillRectVerts(shown, color, color.a);
    }
}

} // namespace

/// Where everything lies in this frame, in UI units.
struct Minimap::Grid {
    RectF area;
    Vec2 center;
    float tile;
    /// The north-west corner of the player's chunk.
    Vec2 origin;
    ChunkPosition playerChunk;
    std::int32_t radius;
};

Minimap::Minimap()
    : HudModule(0, 0, "Displays a small map of your surroundings"), mapFreeScreen_(scrambled<"start_screen">()),
      backgroundKey_(packKey("textures/map/map_background")), iconsKey_(packKey("textures/map/map_icons")) {
    addBool("Clear", "Clears the cached chunks", &clear);
    addInt("Radius", "Chunk radius to use", &radius, 1, 5);
    addFloat("Size", "Size of the minimap", &size, 32, 196);
    addBool("Chunk borders", "Displays chunk borders", &chunkBorders);
    addColor("Chunk border color", "", &chunkBorderColor, [this] { return chunkBorders; });
    addBool("Slime chunks", "Shows whether a chunk is a slime chunk or not", &slimeChunks);
    addColor("Slime chunk color", "", &slimeChunkColor, [this] { return slimeChunks; });
    addBool("Map background", "Uses the map background as a background for the minimap", &mapBackground);
    addBool("Player icon", "Draws a player icon at the player's position on the minimap", &playerIcon);
    addFloat("Icon size", "Size of the player position indicator", &iconSize, 4, 32, [this] { return playerIcon; });
}

void Minimap::setDefaultPosition() {
    placeFirst(Anchor::TopRight, 213, 10);
}

Vec2 Minimap::getSize() const {
    const float edge = readRelaxed(size);
    return {edge, edge};
}

// --- The pictures ---

void Minimap::onDisable() {
    const std::lock_guard locked(lock_);
    const bool isEject = !readRelaxed(clientRunning);
    if (isEject || frameThread_ == std::this_thread::get_id()) {
        forget();
    } else {
        hasLeftovers_.store(true, std::memory_order_relaxed);
    }
}

void Minimap::forget() {
    tiles_.clear(textureStore());
    hasLeftovers_.store(false, std::memory_order_relaxed);
}

bool Minimap::hasToForget(const LocalPlayer* player) {
    // A frame that was on its way in when the module was switched off must not begin anew.
    return player == nullptr || !enabled.get() || runsWhenDisabled() || readRelaxed(clear) ||
           currentScreen.name == mapFreeScreen_;
}

void Minimap::onRender(UiRenderContext* /*context*/) {
    const std::lock_guard locked(lock_);
    frameThread_ = std::this_thread::get_id();
    const LocalPlayer* const player = readLocalPlayer();
    TextureStore* const textures = textureStore();
    if (hasToForget(player)) {
        writeRelaxed(clear, false);
        forget();
    } else if (textures != nullptr && isSomewhere(*player)) {
        tiles_.update(*textures, *player, readRelaxed(radius));
    }
}

void Minimap::onFrameEnd(UiRenderContext* /*context*/) {
    if (runsWhenDisabled()) {
        const std::lock_guard locked(lock_);
        forget();
    }
}

void Minimap::onPacketReceive(Packet* packet, bool* /*cancel*/) {
    if (packet->getId() == UpdateBlockPacket::id) {
        const BlockPosition& block = static_cast<const UpdateBlockPacket&>(*packet).position;
        tiles_.noteChange({chunkOf(block.x), chunkOf(block.z)});
    }
}

// --- The element ---

void Minimap::render() {
    const LocalPlayer* const player = readLocalPlayer();
    TextureStore* const textures = textureStore();
    if (player == nullptr || textures == nullptr) {
        return;
    }
    const std::lock_guard locked(lock_);
    const Grid grid = layOut(*player);
    setShaderColor(1, 1, 1, 1);
    drawBackground(grid, *textures);
    if (isSomewhere(*player)) {
        drawTiles(grid, *textures);
        drawBorders(grid);
        drawSlimeChunks(grid);
    }
    drawPlayer(grid, *textures, *player);
}

Minimap::Grid Minimap::layOut(const LocalPlayer& player) const {
    const Vec2 p = getPosition();
    const Vec2 s = getSize();
    const Vec2 center{p.x + s.x / 2, p.y + s.y / 2};
    const std::int32_t chunks = readRelaxed(radius);
    const float tile = s.x / static_cast<float>(2 * chunks + 1);
    const ChunkPosition own = chunkAt(player.state.position);
    const auto inside = [](float coordinate, std::int32_t chunk) {
        return (coordinate - static_cast<float>(chunk * chunkEdge)) / chunkEdge;
    };
    const Vec3& seen = player.state.renderPosition;
    const Vec2 origin{center.x - inside(seen.x, own.x) * tile, center.y - inside(seen.z, own.z) * tile};
    return {{p.x, p.y, p.x + s.x, p.y + s.y}, center, tile, origin, own, chunks};
}

/// `visit(tile, rect)` for the tiles that are in sight, with where they lie, which may reach beyond the area.
template <typename Visit>
void Minimap::forEachTile(const Grid& grid, Visit visit) const {
    const std::int32_t reach = grid.radius + 1;
    // Both edges of a tile by the same rule, so that there are no gaps between them.
    const auto edge = [&](float origin, std::int32_t chunks) {
        return origin + static_cast<float>(chunks) * grid.tile;
    };
    for (std::int32_t i = -reach; i <= reach; ++i) {
        for (std::int32_t j = -reach; j <= reach; ++j) {
            const MapTile* const tile = tiles_.find({grid.playerChunk.x + i, grid.playerChunk.z + j});
            const RectF rect{edge(grid.origin.x, i), edge(grid.origin.y, j), edge(grid.origin.x, i + 1),
                             edge(grid.origin.y, j + 1)};
            if (tile != nullptr && !isEmpty(clipped(rect, grid.area))) {
                visit(*tile, rect);
            }
        }
    }
}

void Minimap::drawBackground(const Grid& grid, TextureStore& textures) const {
    constexpr float widening = 0.046875F;
    if (mapBackground) {
        const RectF& area = grid.area;
        const float margin = (area.x1 - area.x0) * widening;
        drawTexturedQuad(textures.get(backgroundKey_, false),
                         {area.x0 - margin, area.y0 - margin, area.x1 + margin, area.y1 + margin}, wholeTexture);
    }
}

void Minimap::drawTiles(const Grid& grid, TextureStore& textures) const {
    forEachTile(grid, [&](const MapTile& tile, const RectF& rect) {
        const RectF shown = clipped(rect, grid.area);
        const auto part = [&](float place, float start) { return (place - start) / grid.tile; };
        drawTexturedQuad(
            textures.find(tile.name), shown,
            {part(shown.x0, rect.x0), part(shown.y0, rect.y0), part(shown.x1, rect.x0), part(shown.y1, rect.y0)});
    });
}

void Minimap::drawBorders(const Grid& grid) const {
    if (!chunkBorders) {
        return;
    }
    const TriangleBatch batch;
    forEachTile(grid, [&](const MapTile& /*tile*/, const RectF& rect) {
        fillClipped({rect.x0, rect.y0, rect.x0 + 1, rect.y1}, grid.area, chunkBorderColor);
        fillClipped({rect.x0, rect.y0, rect.x1, rect.y0 + 1}, grid.area, chunkBorderColor);
    });
}

void Minimap::drawSlimeChunks(const Grid& grid) const {
    if (!slimeChunks) {
        return;
    }
    const float inset = chunkBorders ? 1 : 0;
    const TriangleBatch batch;
    forEachTile(grid, [&](const MapTile& tile, const RectF& rect) {
        if (tile.isSlimeChunk) {
            fillClipped({rect.x0 + inset, rect.y0 + inset, rect.x1, rect.y1}, grid.area, slimeChunkColor);
        }
    });
}

// The sign points to the north; yaw 0 leads to the south.
void Minimap::drawPlayer(const Grid& grid, TextureStore& textures, const LocalPlayer& player) const {
    constexpr float part = 0.25F;
    const Texture icons = playerIcon ? textures.get(iconsKey_, false) : nullptr;
    if (icons == nullptr || !std::isfinite(player.rotation.yaw)) {
        return;
    }
    const float s = iconSize * 0.5F;
    const PushedMatrix turned = PushedMatrix::turned(player.rotation.yaw + 180, grid.center);
    TexturedBatch batch(Primitive::Triangles, icons);
    batch.vertex({-s, s}, {0, part});
    batch.vertex({s, s}, {part, part});
    batch.vertex({s, -s}, {part, 0});
    batch.vertex({s, -s}, {part, 0});
    batch.vertex({-s, -s}, {0, 0});
    batch.vertex({-s, s}, {0, part});
}

} // namespace velmor
