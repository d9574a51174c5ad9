#include "core/detours/DetourGroups.h"

#include "core/base/Scrambled.h"
#include "core/detours/GameHook.h"
#include "core/host/GameFunctions.h"
#include "core/host/Screens.h"
#include "modules/FindModule.h"
#include "modules/hud/BossBar.h"
#include "modules/hud/Chat.h"
#include "modules/hud/EffectDisplay.h"
#include "modules/hud/PaperDoll.h"
#include "modules/hud/Position.h"
#include "modules/hud/Scoreboard.h"

#include <string>

namespace velmor {
namespace {

/// What the game calls the parts of its HUD. Built on the first use, which is after the start.
struct ControlNames {
    const std::string progressBar{scrambled<"progress_bar">()};
    const std::string bossPanel{scrambled<"boss_health_panel">()};
    const std::string bossName{scrambled<"boss_name">()};
    const std::string chatBackground{scrambled<"chat_background">()};
    const std::string chatText{scrambled<"chat_text">()};
    const std::string position{scrambled<"player_position">()};
    const std::string positionText{scrambled<"player_position_text">()};
    const std::string score{scrambled<"scoreboard_sidebar_score">()};
    const std::string effectPanel{scrambled<"mob_effects_renderer">()};
};

const ControlNames& controlNames() {
    static const ControlNames names;
    return names;
}

bool isBossBar(const UiControl& control) {
    const ControlNames& names = controlNames();
    if (control.name.find(names.progressBar) == std::string::npos) {
        return false;
    }
    const auto parent = control.parent.lock();
    const auto panel = parent == nullptr ? nullptr : parent->parent.lock();
    return panel != nullptr && panel->name == names.bossPanel;
}

/// Whether a module keeps the control out of the picture.
bool hidesControl(const UiControl& control) {
    if (const auto* const bossBar = findEnabled<BossBar>();
        bossBar != nullptr && bossBar->disable && isBossBar(control)) {
        return true;
    }
    if (const auto* const chat = findEnabled<Chat>();
        chat != nullptr && (chat->disable || chat->noBackground) && control.name == controlNames().chatBackground) {
        return true;
    }
    if (const auto* const position = findEnabled<Position>(); position != nullptr &&
                                                              (position->disable || position->noBackground) &&
                                                              control.name == controlNames().position) {
        return true;
    }
    const auto* const scoreboard = findEnabled<Scoreboard>();
    return scoreboard != nullptr && (scoreboard->disable || scoreboard->noBackground) &&
           Scoreboard::has(scoreboard->backgroundControls, control);
}

/// The same for what is written on it.
bool hidesText(const UiControl& control) {
    if (const auto* const bossBar = findEnabled<BossBar>();
        bossBar != nullptr && bossBar->disable && control.name == controlNames().bossName) {
        return true;
    }
    if (const auto* const chat = findEnabled<Chat>();
        chat != nullptr && chat->disable && control.name == controlNames().chatText) {
        return true;
    }
    if (const auto* const position = findEnabled<Position>();
        position != nullptr && position->disable && control.name == controlNames().positionText) {
        return true;
    }
    const auto* const scoreboard = findEnabled<Scoreboard>();
    return scoreboard != nullptr && ((scoreboard->noNumbers && control.name == controlNames().score) ||
                                     (scoreboard->disable && Scoreboard::has(scoreboard->textControls, control)));
}

void detourControlVisit(void* visitor, UiControl* control) {
    if (!hidesControl(*control)) {
        trampoline<game::visitControl>()(visitor, control);
    }
}

void detourControlText(UiControl* control, UiRenderContext* context, void* pass) {
    if (!hidesText(*control)) {
        trampoline<game::drawControlText>()(control, context, pass);
    }
}

void detourEffectPanel(void* renderer, UiRenderContext* context, UiControl* control) {
    if (findEnabled<EffectDisplay>() == nullptr || control->name != controlNames().effectPanel) {
        trampoline<game::drawHudControl>()(renderer, context, control);
    }
}

void detourPaperDoll(void* renderer, UiRenderContext* context, UiControl* control) {
    const auto* const module = findEnabled<PaperDoll>();
    if (module == nullptr || !module->disable) {
        trampoline<game::drawPaperDoll>()(renderer, context, control);
    }
}

} // namespace

void installControlDetours() {
    installHook<game::visitControl, detourControlVisit>();
    installHook<game::drawControlText, detourControlText>();
    installHook<game::drawHudControl, detourEffectPanel>();
    installHook<game::drawPaperDoll, detourPaperDoll>();
}

} // namespace velmor
