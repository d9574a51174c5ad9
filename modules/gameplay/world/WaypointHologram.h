#pragma once

#include "core/host/Geometry.h"
#include "modules/gameplay/world/WaypointStore.h"

#include <cstdint>
#include <string>

namespace velmor {

class LocalPlayer;

/// What a player sees of a waypoint: its name, how far it is and, if wanted, where, on a dark plate over the place.
/// Render thread, within a pass; the texts keep their room from one waypoint to the next.
class WaypointHologram {
public:
    struct Style {
        /// Of the text, 1 being the font's own.
        float size{};
        bool interdimensional{};
        bool showCoordinates{};
    };

    /// Draws nothing for a place that isn't seen, or that has no way to it from the player's dimension.
    void draw(const std::string& name, const Waypoint& waypoint, const LocalPlayer& player, const Style& style);

private:
    struct View;

    /// Null if `dimension` isn't seen from `own`.
    static const View* findView(std::int32_t own, std::int32_t dimension, bool interdimensional);
    void writeLabel(const std::string& name, float distance, const View& view);
    void writeCoordinates(const Vec3& place);
    void drawAt(Vec2 point, const View& view, float alpha, const Style& style) const;

    std::string label_;
    /// Empty if not wanted.
    std::string coordinates_;
};

} // namespace velmor
