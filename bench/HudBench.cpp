// A frame with all text elements on: what it costs, how many vertices it makes, and what it allocates once warm. The
// game's side does nothing but count, so that the figures are the client's own.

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
#include "tests/ui/StandInGame.h"
#include "ui/HudPass.h"
#include "ui/Text.h"
#include "ui/menu/ClickGuiMod.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations;

} // namespace

// Not inlined, or g++ takes the pair of new and free() for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* const memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace velmor {
namespace {

class CountingTessellator final : public Tessellator {
public:
    void begin(Primitive /*primitive*/, std::int32_t /*reserve*/, std::int32_t /*flags*/) override {}
    void color(float /*r*/, float /*g*/, float /*b*/, float /*a*/) override {}
    void vertex(float /*x*/, float /*y*/, float /*z*/) override { ++vertices; }
    void vertexUv(float /*x*/, float /*y*/, float /*z*/, float /*u*/, float /*v*/) override { ++vertices; }
    void flush(ScreenContext* /*context*/, Material* /*material*/) override {}
    void flushTextured(ScreenContext* /*context*/, Material* /*material*/, const Texture& /*texture*/) override {}

    std::int64_t vertices{};
};

class CountingContext final : public UiRenderContext {
public:
    void drawText(Font* /*font*/, const TextRect& /*rect*/, const std::string& /*text*/, const Color& /*color*/,
                  float /*alpha*/, TextAlignment /*alignment*/, const TextMeasureData& /*measure*/,
                  const CaretMeasureData& /*caret*/) override {
        ++texts;
    }
    void flushText(float /*alpha*/) override {}
    Texture getTexture(const ResourceKey& /*key*/, bool /*forceReload*/) override { return nullptr; }
    void drawImage(const Texture& /*texture*/, Vec2 /*position*/, Vec2 /*size*/, Vec2 /*uvPosition*/, Vec2 /*uvSize*/,
                   int /*flag*/) override {}
    void flushImages(const Color& /*color*/, float /*alpha*/, const std::string& /*material*/) override {}

    std::int64_t texts{};
};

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
    StandInGame game;
    CountingTessellator tessellator;
    CountingContext context;
    std::array<Attribute, 8> attributes{};
    game.entities.set(game.player.entity, AttributesComponent{attributes.data(), 8});
    game.connection.serverAddress = "play.example.net";
    game.screen.tessellator = &tessellator;
    context.screenContext = &game.screen;
    game.enterWorld();
    beginUiFrame(&context, &game.gui);
    moduleManager().initModules(registerElements);
    for (Module* const module : moduleManager().getModules()) {
        if (auto* const element = dynamic_cast<TextModule*>(module)) {
            element->outline = withOutline;
        }
        module->enabled.set(module->isHudElement());
    }
    placeHudElements();
    renderHudElements();

    tessellator.vertices = 0;
    context.texts = 0;
    const std::int64_t before = allocations;
    for (auto _ : state) {
        beginUiFrame(&context, &game.gui);
        renderHudElements();
        flushText();
    }
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations - before), perFrame);
    state.counters["texts"] = benchmark::Counter(static_cast<double>(context.texts), perFrame);
    state.counters["vertices"] = benchmark::Counter(static_cast<double>(tessellator.vertices), perFrame);
    moduleManager().removeAll();
    moduleManager().releaseRetired();
}

BENCHMARK_CAPTURE(hudFrame, plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(hudFrame, outlined, true)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmor

BENCHMARK_MAIN();
