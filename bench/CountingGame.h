#pragma once

#include "tests/ui/StandInGame.h"

#include <benchmark/benchmark.h>

/// A game whose drawing side does nothing but count, so that the figures are the client's own. Include it in the one
/// file of a program.
namespace velmor {

/// Of the whole process, since its start.
[[nodiscard]] std::int64_t allocations();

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

/// The stand-in game, in a pass that counts.
class CountingGame : public StandInGame {
public:
    CountingGame() {
        screen.tessellator = &countingTessellator;
        countingContext.screenContext = &screen;
        enterWorld();
        beginFrame();
    }
    void beginFrame() { beginUiFrame(&countingContext, &gui); }

    /// Times `frame` and tells what one of them comes to. It has been drawn before, so that what is kept is there.
    template <typename Frame>
    void measure(benchmark::State& state, const Frame& frame) {
        frame();
        countingTessellator.vertices = 0;
        countingContext.texts = 0;
        const std::int64_t before = allocations();
        for (auto _ : state) {
            beginFrame();
            frame();
        }
        const auto perFrame = benchmark::Counter::kAvgIterations;
        state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations() - before), perFrame);
        state.counters["texts"] = benchmark::Counter(static_cast<double>(countingContext.texts), perFrame);
        state.counters["vertices"] = benchmark::Counter(static_cast<double>(countingTessellator.vertices), perFrame);
    }

private:
    CountingTessellator countingTessellator;
    CountingContext countingContext;
};

} // namespace velmor
