#include "modules/gameplay/world/Compass.h"

#include "core/Client.h"
#include "core/host/Actor.h"
#include "core/host/World.h"
#include "modules/FindModule.h"
#include "modules/gameplay/world/Waypoints.h"
#include "ui/NumberText.h"
#include "ui/RenderFrame.h"
#include "ui/Shapes.h"
#include "ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace velmor {
namespace {

constexpr Color white{1, 1, 1, 1};
constexpr std::int32_t fullTurn = 360;
constexpr std::int32_t degreesPerPoint = 45;

/// Clockwise from north.
const std::array<std::string, fullTurn / degreesPerPoint> points{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

std::int32_t wrapped(std::int32_t heading) {
    const std::int32_t rest = heading % fullTurn;
    return rest < 0 ? rest + fullTurn : rest;
}

/// Only ASCII: half of a longer character must not change.
void appendUpperCase(std::string& text, std::string_view name) {
    for (const char letter : name) {
        text += letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
}

constexpr float textScale = 0.75F;

float widthOf(const std::string& text) {
    return textWidth(text, textScale, fontIndex::notoSans);
}

void drawWhite(Vec2 place, const std::string& text, float alpha) {
    drawText(place, text, white, textScale, alpha, fontIndex::notoSans, true);
}

void drawCentered(const std::string& text, float x, float y, float alpha) {
    drawWhite({x - widthOf(text) / 2, y}, text, alpha);
}

} // namespace

/// One degree of the strip.
struct Compass::Column {
    /// From the middle.
    std::int32_t offset;
    /// 0 to 359.
    std::int32_t heading;
    float x;
    float alpha;
};

Compass::Compass() : Module(0, 4, "Compass.") {
    addFloat("Opacity", "Rendering opacity", &opacity, 0.1F, 1);
    addInt("Range", "Horizontal range", &range, 45, 180);
    addBool("Show Waypoints", "Shows waypoints set with .waypoints", &showWaypoints);
}

void Compass::onRender(UiRenderContext* /*context*/) {
    constexpr float mostYaw = 1e6F;
    const LocalPlayer* const player = readLocalPlayer();
    const Waypoints* const module = findModule<Waypoints>();
    // A look that isn't one has no heading.
    if (player == nullptr || module == nullptr || !isMouseGrabbed() || !(std::abs(player->rotation.yaw) < mostYaw)) {
        return;
    }
    // The names are those of this map, which the commands may replace meanwhile.
    const auto waypoints = module->store->all();
    takeBearings(*waypoints, *player);
    nameEnds_.clear();
    const auto heading = static_cast<std::int32_t>(player->rotation.yaw + 180);
    const float middle = guiSize().x / 2;
    setShaderColor(1, 1, 1, 1);
    {
        const TriangleBatch batch;
        for (std::int32_t offset = -range; offset <= range; ++offset) {
            drawColumn({offset, wrapped(heading + offset), middle + static_cast<float>(offset), alphaAt(offset)});
        }
        drawMiddle(middle, heading);
    }
    flushText();
}

void Compass::takeBearings(const WaypointStore::Map& waypoints, const LocalPlayer& player) {
    constexpr float degreesPerRadian = 57.295776F;
    bearings_.clear();
    if (!showWaypoints) {
        return;
    }
    const std::int32_t own = player.dimension == nullptr ? 0 : player.dimension->id;
    const Vec3& place = player.state.renderPosition;
    for (const auto& [name, waypoint] : waypoints) {
        const float turn = std::atan2(waypoint.position.x - place.x, waypoint.position.z - place.z) * degreesPerRadian;
        if (waypoint.dimension == own && std::isfinite(turn)) {
            bearings_.push_back({wrapped(static_cast<std::int32_t>(std::lround(180 - turn))), &name});
        }
    }
    std::sort(bearings_.begin(), bearings_.end(), [](const Bearing& a, const Bearing& b) {
        return std::tie(a.heading, *a.name) < std::tie(b.heading, *b.name);
    });
}

/// The strip fades towards its ends, and leaves its middle to what the player looks at.
float Compass::alphaAt(std::int32_t offset) const {
    const auto aside = static_cast<float>(std::abs(offset));
    const auto reach = static_cast<float>(range);
    const float fade = reach / 4;
    if (reach - aside < fade) {
        return opacity * (reach - aside) / fade;
    }
    return aside < 10 ? opacity * std::max(0.0F, (aside - 5) / 5) : opacity;
}

void Compass::drawColumn(const Column& column) {
    if (column.heading % degreesPerPoint == 0) {
        const auto point = static_cast<std::size_t>(column.heading / degreesPerPoint);
        drawCentered(points[point], column.x, 30, column.alpha);
    }
    drawNames(column);
    if (column.offset != 0 && column.alpha > 0) {
        drawMark(column);
    }
}

void Compass::drawMark(const Column& column) {
    const float x = column.x;
    if (column.heading % 15 == 0) {
        fillRectVerts({x - 0.5F, 15, x + 0.5F, 20}, white, column.alpha);
        text_.clear();
        appendInt(text_, column.heading);
        drawCentered(text_, x, 20, column.alpha);
    } else if (column.heading % 5 == 0) {
        fillRectVerts({x - 0.25F, 16, x + 0.25F, 19}, white, column.alpha);
    }
}

// A name stands a step lower for each one that it would lie over. Names are centered and come from left to right, so
// those are the ones that end right of where it begins.
void Compass::drawNames(const Column& column) {
    const auto isBefore = [](const Bearing& bearing, std::int32_t heading) { return bearing.heading < heading; };
    auto next = std::lower_bound(bearings_.begin(), bearings_.end(), column.heading, isBefore);
    for (; next != bearings_.end() && next->heading == column.heading; ++next) {
        text_.clear();
        appendUpperCase(text_, *next->name);
        const float half = widthOf(text_) / 2;
        const float left = column.x - half;
        const float right = column.x + half;
        const auto overlapped = nameEnds_.end() - std::upper_bound(nameEnds_.begin(), nameEnds_.end(), left);
        const float y = 31 + 5 * (1 + static_cast<float>(overlapped));
        nameEnds_.insert(std::upper_bound(nameEnds_.begin(), nameEnds_.end(), right), right);
        if (y < guiSize().y) {
            drawWhite({left, y}, text_, column.alpha);
        }
    }
}

void Compass::drawMiddle(float x, std::int32_t heading) {
    fillRectVerts({x - 0.5F, 15, x + 0.5F, 25}, white, opacity);
    text_.clear();
    appendInt(text_, heading);
    drawCentered(text_, x, 25, opacity);
}

} // namespace velmor
