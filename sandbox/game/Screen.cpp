#include "sandbox/game/Screen.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <utility>

namespace sandbox {
namespace {

using velmor::Vec2;

/// One control: its place is `anchor` times the GUI's size, plus `offset`; for a child the parent's top left, plus
/// `offset`.
struct Row {
    const char* screen;
    const char* parent; ///< Null: the root.
    const char* name;
    Vec2 anchor;
    Vec2 offset;
    Vec2 size;
    std::uint32_t components;
};

constexpr std::uint32_t image = velmor::uiComponent::image;
constexpr std::uint32_t text = velmor::uiComponent::text;

constexpr std::array rows{
    Row{"hud_screen", nullptr, "crosshair", {0.5F, 0.5F}, {-8, -8}, {16, 16}, 0},
    Row{"hud_screen", nullptr, "boss_bar_control", {0.5F, 0}, {-91, 4}, {182, 20}, 0},
    Row{"hud_screen", "boss_bar_control", "boss_health_panel", {}, {}, {182, 20}, 0},
    Row{"hud_screen", "boss_health_panel", "boss_name", {}, {60, 0}, {122, 10}, text},
    Row{"hud_screen", "boss_health_panel", "boss_health", {}, {0, 12}, {182, 5}, 0},
    Row{"hud_screen", "boss_health", "filled_progress_bar", {}, {}, {182, 5}, image},
    Row{"hud_screen", nullptr, "chat_panel", {0, 1}, {4, -124}, {320, 84}, 0},
    Row{"hud_screen", "chat_panel", "chat_background", {}, {}, {320, 84}, image},
    Row{"hud_screen", "chat_panel", "chat_text", {}, {2, 2}, {316, 80}, text},
    Row{"hud_screen", nullptr, "player_position", {0, 0}, {4, 40}, {110, 14}, image},
    Row{"hud_screen", "player_position", "player_position_text", {}, {2, 2}, {106, 10}, text},
    Row{"hud_screen", nullptr, "paper_doll", {0, 0}, {16, 16}, {15, 15}, 0},
    Row{"hud_screen", nullptr, "mob_effects_renderer", {1, 0}, {-30, 4}, {24, 24}, 0},
    Row{"hud_screen", nullptr, "sidebar", {1, 0.5F}, {-104, -30}, {100, 24}, 0},
    Row{"hud_screen", nullptr, "scoreboard_sidebar_for_hive", {1, 0.5F}, {-104, -30}, {100, 24}, 0},
    Row{"hud_screen", nullptr, "title_text", {0.5F, 0.5F}, {0, -41}, {0, 12}, image | text},
    Row{"hud_screen", nullptr, "action_bar_text", {0.5F, 1}, {0, -37}, {0, 12}, image | text},
    Row{"start_screen", nullptr, "play_button", {0.5F, 0.5F}, {-50, -10}, {100, 20}, image | text},
    Row{"start_screen", nullptr, "server_button", {0.5F, 0.5F}, {-50, 14}, {100, 20}, image | text},
    Row{"inventory_screen", nullptr, "inventory_panel", {0.5F, 0.5F}, {-84, -50}, {168, 100}, image},
    Row{"inventory_screen", nullptr, "armor_panel", {0.5F, 0.5F}, {-112, -50}, {24, 78}, image},
    Row{"pause_screen", nullptr, "resume_button", {0.5F, 0.5F}, {-50, -24}, {100, 20}, image | text},
    Row{"pause_screen", nullptr, "leave_button", {0.5F, 0.5F}, {-50, 4}, {100, 20}, image | text},
    Row{"chat_screen", nullptr, "chat_text_box", {0, 1}, {4, -20}, {320, 14}, image},
    Row{"chat_screen", "chat_text_box", "chat_typed_text", {}, {2, 2}, {316, 10}, text},
};

// Both sidebars hold the same.
constexpr std::array sidebarRows{
    Row{"", "", "scoreboard_sidebar_background", {}, {}, {100, 24}, image},
    Row{"", "", "scoreboard_sidebar_title", {}, {30, 2}, {68, 10}, text},
    Row{"", "", "scoreboard_sidebar_player", {}, {2, 12}, {80, 10}, text},
    Row{"", "", "scoreboard_sidebar_score", {}, {88, 12}, {10, 10}, text},
};

constexpr std::array openableScreens{"chat_screen", "inventory_screen", "pause_screen", "dimension_change_screen"};

std::shared_ptr<Control> addControl(const std::shared_ptr<velmor::UiControl>& parent, const Row& row) {
    auto control = std::make_shared<Control>();
    control->name = row.name;
    control->parent = parent;
    control->position = row.offset;
    control->size = row.size;
    control->components = row.components;
    parent->children.push_back(control);
    return control;
}

} // namespace

Screen::Screen(std::string screenName, Vec2 guiSize) {
    name = std::move(screenName);
    root = std::make_shared<Control>();
    root->name = name + "_root";
    std::map<std::string_view, std::shared_ptr<velmor::UiControl>> made;
    for (const Row& row : rows) {
        if (name != row.screen) {
            continue;
        }
        const auto control = addControl(row.parent == nullptr ? root : made.at(row.parent), row);
        made[row.name] = control;
        if (control->name == "crosshair") {
            control->picture = "textures/ui/cross_hair";
        }
        if (control->name == "paper_doll") {
            // Of what it consists of only the figure, the fifth part, is of use here.
            control->componentList.resize(5);
            control->componentList.back().figure = std::make_shared<velmor::FigureRecord>(velmor::FigureRecord{1});
        }
        if (control->name == "sidebar" || control->name == "scoreboard_sidebar_for_hive") {
            for (const Row& inner : sidebarRows) {
                addControl(control, inner);
            }
        }
    }
    layOut(guiSize);
}

void Screen::layOut(Vec2 guiSize) {
    root->size = guiSize;
    markDescendants(*root);
    for (const Row& row : rows) {
        if (name == row.screen && row.parent == nullptr) {
            find(row.name)->position = {guiSize.x * row.anchor.x + row.offset.x,
                                        guiSize.y * row.anchor.y + row.offset.y};
        }
    }
}

bool canBeOpened(const std::string& screenName) {
    return std::find(openableScreens.begin(), openableScreens.end(), screenName) != openableScreens.end();
}

} // namespace sandbox
