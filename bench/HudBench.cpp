// A frame with all text elements on: what it costs, how many vertices it makes, and what it allocates once warm.

#include "bench/CountingGame.h"
#include "core/host/Components.h"
#include "modules/ModuleManager.h"
#include "modules/hud/ArrowsCount.h"
#include "modules/hud/BPS.h"
#include "modules/hud/BiomeMod.h"
#include "modules/hud/CPS.h"
#include "modules/hud/Clock.h"
#include "modules/hud/ComboCounter.h"
#include "modules/hud/Coordinates.h"
#include "modules/hud/DayTime.h"
#include "modules/hud/FPS.h"
#include "modules/hud/LevelMod.h"
#include "modules/hud/Ping.h"
#include "modules/hud/ReachDisplay.h"
#include "modules/hud/ServerDisplay.h"
#include "modules/hud/Watermark.h"
#include "ui/HudPass.h"
#include "ui/Text.h"
#include "ui/menu/ClickGuiMod.h"

namespace velmor {
namespace {

void registerElements(ModuleManager& manager) {
    manager.addModule<ClickGuiMod>();
    manager.addModule<ArrowsCount>();
    manager.addModule<BPS>();
    manager.addModule<BiomeMod>();
    manager.addModule<CPS>();
    manager.addModule<Clock>();
    manager.addModule<ComboCounter>();
    manager.addModule<Coordinates>();
    manager.addModule<DayTime>();
    manager.addModule<FPS>();
    manager.addModule<LevelMod>();
    manager.addModule<Ping>();
    manager.addModule<ReachDisplay>();
    manager.addModule<ServerDisplay>();
    manager.addModule<Watermark>();
}

/// `withOutline`: the dearest look, and twice as many triangles.
void hudFrame(benchmark::State& state, bool withOutline) {
    CountingGame game;
    std::array<Attribute, 8> attributes{};
    game.entities.set(game.player.entity, AttributesComponent{attributes.data(), 8});
    game.connection.serverAddress = "play.example.net";
    moduleManager().initModules(registerElements);
    for (Module* const module : moduleManager().getModules()) {
        if (auto* const element = dynamic_cast<TextModule*>(module)) {
            element->outline = withOutline;
        }
        module->enabled.set(module->isHudElement());
    }
    placeHudElements();
    game.measure(state, [] {
        renderHudElements();
        flushText();
    });
    moduleManager().removeAll();
    moduleManager().releaseRetired();
}

BENCHMARK_CAPTURE(hudFrame, plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(hudFrame, outlined, true)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmor

BENCHMARK_MAIN();
