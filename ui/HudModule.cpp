#include "ui/HudModule.h"

#include "ui/RenderFrame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velmor {
namespace {

void readCoordinate(const nlohmann::json& object, const char* key, float& value) {
    const auto found = object.find(key);
    if (found != object.end() && !found->is_null()) {
        value = found->get<float>();
    }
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

void HudModule::load(const nlohmann::json& config) {
    Module::load(config);
    const auto own = config.is_object() ? config.find(getDisplayName()) : config.end();
    if (own != config.end() && own->is_object()) {
        readCoordinate(*own, "X", x);
        readCoordinate(*own, "Y", y);
    }
}

void HudModule::save(nlohmann::json& config) const {
    Module::save(config);
    nlohmann::json& own = config[getDisplayName()];
    own["X"] = x;
    own["Y"] = y;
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
    Vec2 position = getPosition();
    position.x = std::max(position.x, 0.0F);
    position.y = std::max(position.y, 0.0F);
    if (position.x + size.x > window.x) {
        position.x = window.x - size.x;
    }
    if (position.y + size.y > window.y) {
        position.y = window.y - size.y;
    }
    const Vec2 offsets = anchoredToAbsolute(position);
    x = offsets.x;
    y = offsets.y;
}

void HudModule::placeFirst(Anchor corner, float offsetX, float offsetY) {
    if (x == -1.0F && y == -1.0F) {
        x = offsetX;
        y = offsetY;
        anchor.currentIndex = static_cast<std::int32_t>(corner);
    }
}

} // namespace velmor
