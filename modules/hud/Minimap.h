#pragma once

#include "modules/hud/MapTiles.h"
#include "ui/HudModule.h"

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace velmor {

/// The surroundings from above, north upwards, with the player in the middle. The picture is a grid of the tiles of
/// MapTiles, which moves with him.
///
/// The pictures are made and drawn on the frame's thread, and leave the game's store there too: a switch on another
/// thread leaves that to the next frame. An eject can't wait for one, hence the lock.
class Minimap final : public HudModule {
public:
    static constexpr std::string_view className = "Minimap";

    Minimap();

    [[nodiscard]] std::string_view getName() const override { return "Minimap"; }
    void onDisable() override;
    /// For as long as there is something to be taken out of the store.
    [[nodiscard]] bool runsWhenDisabled() const override { return hasLeftovers_.load(std::memory_order_relaxed); }
    void onRender(UiRenderContext* context) override;
    void onFrameEnd(UiRenderContext* context) override;
    void onPacketReceive(Packet* packet, bool* cancel) override;
    void setDefaultPosition() override;
    void render() override;
    [[nodiscard]] Vec2 getSize() const override;

    /// A button: the module sets it back.
    bool clear{};
    /// In chunks.
    std::int32_t radius{2};
    float size{128};
    bool chunkBorders{};
    Color chunkBorderColor{1, 1, 0, 1};
    bool slimeChunks{};
    Color slimeChunkColor{0, 1, 0, 0.5F};
    bool mapBackground{true};
    bool playerIcon{true};
    float iconSize{8};

private:
    struct Grid;

    [[nodiscard]] bool hasToForget(const LocalPlayer* player);
    void forget();
    [[nodiscard]] Grid layOut(const LocalPlayer& player) const;
    void drawBackground(const Grid& grid, TextureStore& textures) const;
    void drawTiles(const Grid& grid, TextureStore& textures) const;
    void drawBorders(const Grid& grid) const;
    void drawSlimeChunks(const Grid& grid) const;
    void drawPlayer(const Grid& grid, TextureStore& textures, const LocalPlayer& player) const;
    template <typename Visit>
    void forEachTile(const Grid& grid, Visit visit) const;

    const std::string mapFreeScreen_;
    const ResourceKey backgroundKey_;
    const ResourceKey iconsKey_;

    /// Over `tiles_` and `frameThread_`. Nobody waits at it but an eject, and that for a frame at most.
    std::mutex lock_;
    MapTiles tiles_;
    std::thread::id frameThread_;
    std::atomic<bool> hasLeftovers_{};
};

} // namespace velmor
