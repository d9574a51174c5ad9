#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"
#include "modules/hud/HeadTextures.h"
#include "modules/hud/PlayerList.h"
#include "ui/Rainbow.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// The players of the world in a table at the top of the window, while the key is down.
///
/// The pictures of their heads stay in the game's store when the key is let go, so that each is uploaded once. They
/// are made and drawn on the frame's thread; an eject, which can't wait for a frame, takes them out of the store.
class Tablist final : public Module {
public:
    static constexpr std::string_view className = "Tablist";

    Tablist();

    [[nodiscard]] std::string_view getName() const override { return "Tablist"; }
    [[nodiscard]] bool isHold() const override { return true; }

    /// Render thread, within a pass (see ui/RenderFrame.h), in a world.
    void render(const PlayerList& list);
    /// The player has another skin from now on. Any thread.
    void forgetHead(const PlayerUuid& id);
    /// Takes all heads out of the game's store. At the eject: from then on there are no more.
    void forgetHeads();

    EnumChoices font{this};
    bool shadow{true};
    bool rainbow{};
    Color textColor{1, 1, 1, 1};
    bool background{true};
    Color backgroundColor{0, 0, 0, 0.3F};
    bool outline{};
    /// In UI units.
    float outlineSize{1};
    Color outlineColor{0, 0, 0, 0.6F};
    bool roundCorners{true};
    /// The step of an arc in degrees.
    float roundness{10};
    float radius{4.2F};
    bool playerCount{true};
    /// Names in a column, whatever the name says: files keep it.
    std::int32_t maxColumns{10};
    /// Columns, likewise.
    std::int32_t maxRows{5};
    float textSize{1};
    bool displayHeads{};
    bool isometricHeads{};

private:
    struct Table;

    /// What the widths of names go by.
    struct Measure {
        std::uint32_t revision{};
        int font{};
        float scale{};

        friend bool operator==(const Measure&, const Measure&) = default;
    };

    [[nodiscard]] Table layOut(const PlayerList& list);
    void measureNames(const PlayerList& list, const Measure& measure);
    void drawBackground(const Table& table) const;
    void drawPlainOutline(const RectF& rect) const;
    void drawCount(const Table& table, const Color& color) const;
    void drawPlayers(const Table& table, const PlayerList& list, const Color& color);
    void drawHead(const Table& table, const ListedPlayer& player, Vec2 place);

    const std::string countFormat_;
    RainbowWalk walk_;
    // Of the last list: a server may have any number of players with names of any length.
    Measure measure_;
    std::vector<float> widths_;
    float longest_{};

    /// Nobody waits at it but an eject or a player's new skin, and that for a table at most.
    std::mutex headsLock_;
    HeadTextures heads_;
};

} // namespace velmor
