#include "modules/hud/Arraylist.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/platform/Clock.h"
#include "modules/FindModule.h"
#include "modules/InputState.h"
#include "modules/KeyCode.h"
#include "modules/KeyNames.h"
#include "modules/ModuleManager.h"
#include "ui/Pointer.h"
#include "ui/Rainbow.h"
#include "ui/RenderFrame.h"
#include "ui/RoundedRect.h"
#include "ui/Shapes.h"
#include "ui/Text.h"
#include "ui/menu/ClickGuiMod.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fmt/format.h>
#include <iterator>
#include <utility>

namespace velmor {
namespace {

// In UI units.
constexpr float rowHeight = 12;
/// On either side of the label.
constexpr float margin = 2;
constexpr float mostRadius = 4.2F;

constexpr float shortestTurn = 1;
constexpr float longestTurn = 5;

/// By a part of the way in each frame, whatever the time.
void stepSlide(float& slide, float target) {
    constexpr float share = 0.04F;
    slide += (target - slide) * share;
}

} // namespace

Arraylist::Arraylist() : Module(0, 0, "Display your enabled modules on the HUD!"), keyFormat_(scrambled<"{} [{}]">()) {
    addFloat("Color Speed", "Rainbow text speed", &colorSpeedSeconds, shortestTurn, longestTurn);
    addFloat("Saturation", "Rainbow text saturation", &saturation, 0, 1);
    addBool("Background", "Renders a background behind the text", &background);
    addBool("ClickToggle", "Toggle modules in Arraylist by clicking", &clickToggle);
    addBool("Keybinds", "Shows module keybinds", &keybinds);
    addFloat("Opacity", "Background opacity", &opacity, 0, 1);
    addColor("Color", "Background color", &color);
}

void Arraylist::label(Row& row) const {
    const std::string_view name = row.module->getName();
    const std::int32_t key = keybinds ? row.module->getKey() : keyCode::unbound;
    if (row.name == name && row.key == key) {
        return;
    }
    row.name = name;
    row.key = key;
    row.label.clear();
    if (key == keyCode::unbound) {
        row.label = name;
    } else {
        fmt::format_to(std::back_inserter(row.label), fmt::runtime(keyFormat_), name, keyName(key));
    }
    const float width = textWidth(row.label, 1, fontIndex::notoSans);
    row.width = std::isfinite(width) ? width : 0;
}

void Arraylist::collectRows() {
    if (rows_.empty()) {
        for (Module* const module : moduleManager().getModules()) {
            if (module->showsInArraylist()) {
                rows_.push_back({module, {}, {}, 0, 0, false});
            }
        }
    }
    shown_.clear();
    for (Row& row : rows_) {
        row.enabled = row.module->isEnabled();
        const bool isSliding = row.module->slide != Vec2{};
        if ((row.enabled || isSliding) && row.module->isVisible()) {
            label(row);
            shown_.push_back(&row);
        }
    }
    std::sort(shown_.begin(), shown_.end(), [](const Row* a, const Row* b) {
        return a->width != b->width ? a->width > b->width : a->label < b->label;
    });
}

Arraylist::Mouse Arraylist::readMouse() {
    const bool isDown = velmor::isDown(inputState.mouseDown, 0);
    // A quick click is over before there is a frame to see it.
    const bool isPressed = (isDown && !leftWasDown_) || readRelaxed(pointer.leftClick);
    leftWasDown_ = isDown;
    return {pointerPosition(), !isMouseGrabbed(), isDown, isPressed};
}

void Arraylist::onRenderHud(UiRenderContext* /*context*/) {
    Mouse mouse = readMouse();
    collectRows();
    // What lies under a row must not be written over it.
    flushText();
    setShaderColor(1, 1, 1, 1);
    const TriangleBatch batch;
    const float edge = guiSize().x;
    const std::int64_t now = systemMilliseconds();
    const auto turnMillis =
        static_cast<std::int64_t>(std::clamp(readRelaxed(colorSpeedSeconds), shortestTurn, longestTurn) * 1000);
    float y = 0;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const Row& row = *shown_[i];
        Vec2& slide = row.module->slide;
        const float x = edge - slide.x;
        const float standing = row.width + margin;
        const float share = slide.x / standing;
        stepSlide(slide.x, row.enabled ? standing : -1);
        if (x >= edge && !row.enabled) {
            slide = {};
        }
        if (background && opacity > 0) {
            const Row* const next = i + 1 < shown_.size() ? shown_[i + 1] : nullptr;
            drawBackground(row, next, {x - margin, y, edge, y + rowHeight}, mouse);
        }
        const Color rainbow = timeRainbow(now + static_cast<std::int64_t>(i) * 100, turnMillis, saturation);
        drawText({x, y + 1}, row.label, rainbow, 1, 1, fontIndex::notoSans, true);
        y += share * rowHeight;
    }
}

// The switch of a module shows from the next frame on: the walk goes by what it was at the start.
void Arraylist::drawBackground(const Row& row, const Row* next, const RectF& rect, Mouse& mouse) const {
    Color fill = color;
    fill.a = opacity;
    const auto& [x, y] = mouse.place;
    if (mouse.isFree && clickToggle && rect.x0 < x && x < rect.x1 && rect.y0 < y && y < rect.y1) {
        fill.a *= mouse.isDown ? 0.8F : 0.3F;
        // Rows that are on their way lie over each other: a click is for one of them.
        if (std::exchange(mouse.isPressed, false)) {
            row.module->toggle();
        }
    }
    if (next != nullptr && next->width == row.width) {
        fillRectVerts(rect, fill, fill.a);
        return;
    }
    const float radius = next == nullptr ? mostRadius : std::min(mostRadius, row.width - next->width);
    const ClickGuiMod* const menu = findModule<ClickGuiMod>();
    const float stepDegrees = menu == nullptr ? 90 : menu->roundingSmoothness;
    // The corner alone lies below the row's own edge: the top band, by which the shape is too high, is left out.
    roundedRectVerts(rect.x0, rect.y0 - radius, rect.x1 - rect.x0 + radius, rect.y1 - rect.y0 + radius, stepDegrees,
                     fill, roundedRect::bottomLeft | roundedRect::noTop, radius);
}

} // namespace velmor
