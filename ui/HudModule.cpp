#include "ui/HudModule.h"

#include "core/base/Relaxed.h"
#include "core/host/Render.h"
#include "modules/StoredValue.h"
#include "ui/Batch.h"
#include "ui/HudPass.h"
#include "ui/Pointer.h"
#include "ui/RenderFrame.h"
#include "ui/Vertices.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace velmor {
namespace {

void readCoordinate(const nlohmann::json& stored, const char* key, float& value) {
    if (const nlohmann::json* const found = findStored(stored, key)) {
        constexpr double largest = std::numeric_limits<float>::max();
        value = static_cast<float>(std::clamp(found->get<double>(), -largest, largest));
    }
}

/// Along one axis. The far edge wins, so an element that is larger than the window ends before its start. Nothing that
/// a config holds comes out as anything but a place in the window.
float clampedToWindow(float position, float size, float window) {
    const float inside = position > 0 ? position : 0.0F;
    return inside + size > window ? window - size : inside;
}

} // namespace

HudModule::HudModule(std::int32_t defaultKey, std::uint32_t category, const std::string& description)
    : Module(defaultKey, category, description) {
    anchor.add("Top left", 0).add("Top right", 1).add("Bottom left", 2).add("Bottom right", 3);
    addEnum("Anchor", "Screen side the module will use to position itself", &anchor, 0);
}

bool HudModule::contains(float pointX, float pointY) const {
    const Vec2 position = getPosition();
    const Vec2 size = getSize();
    return pointX >= position.x && pointX < position.x + size.x && pointY >= position.y && pointY < position.y + size.y;
}

void HudModule::renderInEditor(bool selected) {
    render();
    if (selected) {
        drawEditorOutline();
    }
}

void HudModule::drawEditorOutline() const {
    const Vec2 size = getSize();
    if (size == Vec2{}) {
        return;
    }
    const Vec2 p = getPosition();
    const float right = p.x + size.x + 1;
    const float bottom = p.y + size.y + 1;
    if (!isFinite(p) || !isFinite({right, bottom})) {
        return;
    }
    const Vec2 mouse = pointerPosition();
    const Batch batch(Primitive::LineStrip);
    setVertexColor(contains(mouse.x, mouse.y) ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    addVertex(p);
    addVertex({p.x, bottom});
    addVertex({right, bottom});
    addVertex({right, p.y});
    addVertex(p);
}

void HudModule::readOwn(const nlohmann::json& stored) {
    readCoordinate(stored, "X", x);
    readCoordinate(stored, "Y", y);
}

void HudModule::writeOwn(nlohmann::json& stored) const {
    stored["X"] = x;
    stored["Y"] = y;
}

void HudModule::resetOwn() {
    x = y = neverPlaced;
    writeRelaxed(hudNeedsPlacing, true);
}

Vec2 HudModule::anchoredToAbsolute(Vec2 offsets) const {
    return absoluteForAnchor(static_cast<Anchor>(anchor.currentIndex), offsets);
}

Vec2 HudModule::absoluteForAnchor(Anchor anchor, Vec2 offsets) {
    const Vec2 window = guiSize();
    const bool right = anchor == Anchor::TopRight || anchor == Anchor::BottomRight;
    const bool bottom = anchor == Anchor::BottomLeft || anchor == Anchor::BottomRight;
    return {right ? window.x - offsets.x : offsets.x, bottom ? window.y - offsets.y : offsets.y};
}

void HudModule::clampToScreen() {
    const Vec2 window = guiSize();
    const Vec2 size = getSize();
    const Vec2 position = getPosition();
    const Vec2 offsets = anchoredToAbsolute(
        {clampedToWindow(position.x, size.x, window.x), clampedToWindow(position.y, size.y, window.y)});
    x = offsets.x;
    y = offsets.y;
}

void HudModule::placeFirst(Anchor corner, float offsetX, float offsetY) {
    if (x == neverPlaced && y == neverPlaced) {
        x = offsetX;
        y = offsetY;
        anchor.currentIndex = static_cast<std::int32_t>(corner);
    }
}

} // namespace velmor
