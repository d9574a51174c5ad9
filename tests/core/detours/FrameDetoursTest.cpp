#include "tests/core/detours/HookedGameTest.h"

#include "core/host/Actor.h"

#include <string_view>

namespace velmor::test {
namespace {

/// Counts its ticks, and those that come with an action object that isn't the player's of that moment.
class TickCounter final : public Module {
public:
    static constexpr std::string_view className{"TickCounter"};

    TickCounter() : Module(0, 0, "") { enabled.set(true); }
    std::string_view getName() const override { return "TickCounter"; }

    void onTick(GameMode* gameMode) override {
        ++ticks;
        const LocalPlayer* const player = readLocalPlayer();
        stale += player == nullptr || player->gameMode != gameMode ? 1 : 0;
    }

    int ticks{};
    int stale{};
};

class FrameDetoursTest : public HookedGameTest {
protected:
    FrameDetoursTest() : HookedGameTest([](ModuleManager& manager) { manager.addModule<TickCounter>(); }) {}
};

TEST_F(FrameDetoursTest, AWorldThatWasLeftHasNoTicks) {
    run("world enter");
    run("run 9");
    const TickCounter& counter = *moduleManager().getModule<TickCounter>();
    const int inWorld = counter.ticks;
    EXPECT_GT(inWorld, 0);
    run("world leave");
    run("run 9");
    EXPECT_EQ(counter.ticks, inWorld);
    // One for another, without a frame between.
    run("world enter");
    run("run 9");
    run("world leave");
    run("world enter");
    run("run 9");
    EXPECT_GT(counter.ticks, inWorld);
    EXPECT_EQ(counter.stale, 0);
}

} // namespace
} // namespace velmor::test
