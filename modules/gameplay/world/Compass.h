#pragma once

#include "modules/Module.h"
#include "modules/gameplay/world/WaypointStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// A strip of headings along the top of the screen, one UI unit to a degree: marks, the eight points of the compass and
/// the names of waypoints. Heading 0 is north, which is negative z, and headings grow to the right.
class Compass final : public Module {
public:
    static constexpr std::string_view className = "Compass";

    Compass();

    [[nodiscard]] std::string_view getName() const override { return "Compass"; }
    void onRender(UiRenderContext* context) override;

    float opacity{0.5F};
    /// How far the strip reaches to each side, in degrees.
    std::int32_t range{90};
    bool showWaypoints{true};

private:
    /// A waypoint as the player sees it.
    struct Bearing {
        std::int32_t heading;
        const std::string* name;
    };
    struct Column;

    void takeBearings(const WaypointStore::Map& waypoints, const LocalPlayer& player);
    [[nodiscard]] float alphaAt(std::int32_t offset) const;
    void drawColumn(const Column& column);
    void drawMark(const Column& column);
    void drawNames(const Column& column);
    void drawMiddle(float x, std::int32_t heading);

    // Of the frame that is being drawn. On the render thread; they keep their room.

    /// By heading, then by name.
    std::vector<Bearing> bearings_;
    /// Where each name ends that stands on the strip by now, from left to right.
    std::vector<float> nameEnds_;
    std::string text_;
};

} // namespace velmor
