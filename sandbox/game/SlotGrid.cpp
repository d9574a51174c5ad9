#include "sandbox/game/SlotGrid.h"

#include "core/host/Items.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/Glint.h"
#include "sandbox/game/LabelStyle.h"

#include <array>
#include <string>
#include <vector>

namespace sandbox {
namespace {

using velmor::ContainerSlot;
using velmor::ItemStack;
using velmor::RectF;

// In UI units. The icon lies in the middle of its slot.
constexpr float slotEdge = 18;
constexpr float panelMargin = 3;
constexpr float iconMargin = 1;

constexpr Color plate{0.76F, 0.76F, 0.76F, 1};
constexpr Color plain{0.42F, 0.42F, 0.42F, 1};
constexpr Color lit{0.65F, 0.7F, 0.85F, 1};
constexpr Color caption{0.25F, 0.25F, 0.25F, 1};
constexpr Vec2 captionPlace{4, 84};

/// A container's slots, from left to right and from the top down.
struct Grid {
    const char* panel;
    const char* container;
    std::int32_t firstRow;
    std::int32_t rows;
    std::int32_t columns;
};

constexpr std::array grids{
    Grid{"inventory_panel", "inventory_items", 0, 3, 9},
    Grid{"inventory_panel", "hotbar_items", 3, 1, 9},
    Grid{"armor_panel", "armor_items", 0, 4, 1},
};

struct SlotPlace {
    ContainerSlot slot;
    RectF area;
};

/// Empty for a screen without such panels.
std::vector<SlotPlace> slotPlaces(Screen& screen) {
    std::vector<SlotPlace> places;
    for (const Grid& grid : grids) {
        const Control* const panel = screen.find(grid.panel);
        if (panel == nullptr) {
            continue;
        }
        for (std::int32_t slot = 0; slot < grid.rows * grid.columns; ++slot) {
            const auto column = static_cast<float>(slot % grid.columns);
            const auto row = static_cast<float>(grid.firstRow + slot / grid.columns);
            const float x = panel->position.x + panelMargin + column * slotEdge;
            const float y = panel->position.y + panelMargin + row * slotEdge;
            places.push_back({{grid.container, slot}, {x, y, x + slotEdge, y + slotEdge}});
        }
    }
    return places;
}

bool isPointedAt(const Game& game, const RectF& area) {
    const float x = game.client.cursorPosition.x * game.gui.inverseGuiScale;
    const float y = game.client.cursorPosition.y * game.gui.inverseGuiScale;
    return x >= area.x0 && y >= area.y0 && x < area.x1 && y < area.y1;
}

void drawItem(Game& game, const ItemStack& item, const RectF& icon) {
    game.renderer.addToInterface({ItemOp{item.name, {icon.x0, icon.y0}}, {}, DrawnBy::Game});
    if (item.enchanted) {
        game.renderer.addToInterface(
            {ItemOp{item.name, {icon.x0, icon.y0}, 1, 1, true, glintLight()}, {}, DrawnBy::Game});
    }
    if (item.count > 1) {
        const std::string count = std::to_string(item.count);
        const float width = game.renderer.fonts.find("UIFont")->getLineLength(count, 1, false);
        game.label(count, {icon.x1 - width, icon.y1 - lineHeight + 1}, {{1, 1, 1, 1}, 1, true});
    }
}

void drawPlates(Game& game, Screen& screen) {
    for (const char* const name : {"inventory_panel", "armor_panel"}) {
        if (const Control* const panel = screen.find(name)) {
            const Vec2 corner = panel->position;
            game.box({corner.x, corner.y, corner.x + panel->size.x, corner.y + panel->size.y}, plate);
        }
    }
    if (const Control* const panel = screen.find("inventory_panel")) {
        game.label("Inventory", {panel->position.x + captionPlace.x, panel->position.y + captionPlace.y}, {caption});
    }
}

} // namespace

std::optional<ContainerSlot> slotUnderPointer(const Game& game) {
    if (game.topScreen != nullptr) {
        for (const auto& [slot, area] : slotPlaces(*game.topScreen)) {
            if (isPointedAt(game, area)) {
                return slot;
            }
        }
    }
    return std::nullopt;
}

void drawSlots(Game& game, Screen& screen) {
    drawPlates(game, screen);
    for (const auto& [slot, area] : slotPlaces(screen)) {
        const RectF icon{area.x0 + iconMargin, area.y0 + iconMargin, area.x1 - iconMargin, area.y1 - iconMargin};
        game.box(icon, isPointedAt(game, area) ? lit : plain);
        if (const ItemStack* const item = game.inventory.getItem(slot)) {
            drawItem(game, *item, icon);
        }
    }
}

} // namespace sandbox
