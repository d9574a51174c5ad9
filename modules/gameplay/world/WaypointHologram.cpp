#include "modules/gameplay/world/WaypointHologram.h"

#include "core/base/ColorCodes.h"
#include "core/host/Actor.h"
#include "core/host/World.h"
#include "ui/NumberText.h"
#include "ui/Projection.h"
#include "ui/RenderFrame.h"
#include "ui/Shapes.h"
#include "ui/Text.h"
#include "ui/Vertices.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

namespace velmor {

/// A dimension as it is seen from another: what its horizontal places are multiplied by, the look of its plates and the
/// end of its labels.
struct WaypointHologram::View {
    std::int32_t own;
    std::int32_t seen;
    float scale;
    Color plate;
    std::string_view ending;
};

namespace {

constexpr std::int32_t overworld = 0;
constexpr std::int32_t nether = 1;

constexpr int font = fontIndex::notoSans;
/// Of the game's fonts, the one that gives a line its height.
constexpr int lineFont = 4;
constexpr Color white{1, 1, 1, 1};
constexpr float coordinatesScale = 0.75F;

/// No world has a place that is farther away, and a number of 32 bits holds every nearer one.
constexpr float farthest = 2147483648.0F;

Vec3 scaled(const Vec3& place, float scale) {
    return {place.x * scale, place.y, place.z * scale};
}

Vec3 between(const Vec3& from, const Vec3& to) {
    return {to.x - from.x, to.y - from.y, to.z - from.z};
}

float lengthOf(const Vec3& way) {
    return std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
}

/// By how many degrees a look would have to turn to meet the end of `way`.
float angleBetween(const Vec3& way, float distance, const Rotation& look) {
    constexpr float degreesPerRadian = 57.295776F;
    const float yaw = std::remainder(-std::atan2(way.x, way.z) * degreesPerRadian - look.yaw, 360.0F);
    const float pitch = std::remainder(std::asin(way.y / distance) * -degreesPerRadian - look.pitch, 180.0F);
    return std::sqrt(yaw * yaw + pitch * pitch);
}

/// A place that is far is faint unless it is looked at: within a cone, which is narrower the farther the place is. At
/// the cone's edge it fades.
float alphaOf(const Vec3& way, float distance, const Rotation& look) {
    constexpr float near = 30;
    constexpr float fadeDegrees = 10;
    if (distance <= near) {
        return 1;
    }
    const float beyond = distance - near;
    const float cone = 40 - std::min(1.0F, beyond / 300) * 25;
    const float angle = angleBetween(way, distance, look);
    if (angle < cone) {
        return 1;
    }
    const float faint = 0.6F - std::min(1.0F, beyond / 50) * 0.3F;
    return angle <= cone + fadeDegrees ? (faint - 1) * ((angle - cone) / fadeDegrees) + 1 : faint;
}

bool isOnScreen(const RectF& rect) {
    const Vec2 screen = guiSize();
    return rect.x1 > 0 && rect.x0 < screen.x && rect.y1 > 0 && rect.y0 < screen.y;
}

} // namespace

const WaypointHologram::View* WaypointHologram::findView(std::int32_t own, std::int32_t dimension,
                                                         bool interdimensional) {
    static constexpr View views[]{
        {nether, overworld, 0.125F, {0, 0, 0.2F, 1}, ", overworld)"},
        {overworld, nether, 8, {0.2F, 0, 0, 1}, ", nether)"},
    };
    static constexpr View here{0, 0, 1, {0, 0, 0, 1}, ")"};
    if (dimension == own) {
        return &here;
    }
    const View* const found = std::find_if(std::begin(views), std::end(views),
                                           [&](const View& view) { return view.own == own && view.seen == dimension; });
    return interdimensional && found != std::end(views) ? found : nullptr;
}

void WaypointHologram::draw(const std::string& name, const Waypoint& waypoint, const LocalPlayer& player,
                            const Style& style) {
    const std::int32_t own = player.dimension == nullptr ? overworld : player.dimension->id;
    const View* const view = findView(own, waypoint.dimension, style.interdimensional);
    if (view == nullptr) {
        return;
    }
    const Vec3 place = scaled(waypoint.position, view->scale);
    const Vec3 way = between(player.state.position, place);
    const float distance = lengthOf(way);
    // False for what isn't a number, too.
    if (!(distance < farthest)) {
        return;
    }
    const Vec2 point = worldToScreen(place);
    if (point.x == -1 || !isFinite(point)) {
        return;
    }
    writeLabel(name, distance, *view);
    coordinates_.clear();
    if (style.showCoordinates) {
        writeCoordinates(waypoint.position);
    }
    drawAt(point, *view, alphaOf(way, distance, player.rotation), style);
}

void WaypointHologram::writeLabel(const std::string& name, float distance, const View& view) {
    label_ = name;
    label_ += " (";
    appendInt(label_, static_cast<std::int64_t>(distance));
    label_ += 'm';
    label_ += view.ending;
    label_ = stripColorCodes(std::move(label_));
}

void WaypointHologram::writeCoordinates(const Vec3& place) {
    coordinates_ += '(';
    appendFixed(coordinates_, place.x, 1);
    for (const float coordinate : {place.y, place.z}) {
        coordinates_ += ", ";
        appendFixed(coordinates_, coordinate, 1);
    }
    coordinates_ += ')';
}

void WaypointHologram::drawAt(Vec2 point, const View& view, float alpha, const Style& style) const {
    constexpr float room = 0.5F;
    const float size = style.size;
    const float height = textHeight(size, lineFont);
    float width = textWidth(label_, size, font) + room;
    const Vec2 text{point.x - width / 2, point.y - height};
    float bottom = text.y + height + 2 * size;
    if (!coordinates_.empty()) {
        width = std::max(width, textWidth(coordinates_, size * coordinatesScale, font) + room);
        bottom += height * coordinatesScale + size;
    }
    const RectF plate{text.x - size, text.y - size * 1.05F, text.x + width + size, bottom};
    if (!isOnScreen(plate)) {
        return;
    }
    {
        const TriangleBatch batch;
        fillRectVerts(plate, view.plate, alpha / 2);
    }
    drawText(text, label_, white, size, alpha, font, false);
    if (!coordinates_.empty()) {
        drawText({text.x, text.y + size + height}, coordinates_, white, size * coordinatesScale, alpha, font, false);
    }
    // At once, so that the next plate lies over it.
    flushText();
}

} // namespace velmor
