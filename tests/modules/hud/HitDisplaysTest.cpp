#include "core/host/GameOptions.h"
#include "core/host/Packets.h"
#include "modules/InputState.h"
#include "modules/hud/ComboCounter.h"
#include "modules/hud/ReachDisplay.h"
#include "tests/ui/UiFixture.h"

namespace velmor {
namespace {

class HitDisplaysTest : public UiFixture {
protected:
    HitDisplaysTest() { game.enterWorld(); }

    std::string shown(TextModule& element) {
        element.brackets = false;
        element.prefix = false;
        element.render();
        const std::vector<DrawnText> texts = takeTexts();
        return texts.empty() ? "nothing" : texts[0].text;
    }
};

class ComboCounterTest : public HitDisplaysTest {
protected:
    struct HurtPacket final : ActorEventPacket {
        std::int32_t getId() const override { return id; }
    };

    ComboCounterTest() {
        first.runtimeId = 7;
        second.runtimeId = 8;
        setSteadyMillis(10'000);
        combo.onEnable();
    }
    void hit(Actor& target) {
        combo.onAttack(&target);
        HurtPacket packet;
        packet.actorId = target.runtimeId;
        packet.event = ActorEventPacket::hurt;
        bool cancel = false;
        combo.onPacketReceive(&packet, &cancel);
        EXPECT_FALSE(cancel);
    }

    ComboCounter combo;
    StandInGame::Player first;
    StandInGame::Player second;
};

TEST_F(ComboCounterTest, AnotherTargetAHitOrATimeWithoutEndsIt) {
    hit(first);
    hit(first);
    hit(second);
    combo.onAttack(nullptr);
    EXPECT_EQ(shown(combo), "1") << "the first on the new target";
    game.player.hurtTime = 1;
    combo.onTick(nullptr);
    EXPECT_EQ(shown(combo), "0") << "being hit";
    game.player.hurtTime = 0;
    combo.onTick(nullptr);
    hit(second);
    setSteadyMillis(12'999);
    EXPECT_EQ(shown(combo), "1");
    setSteadyMillis(13'000);
    EXPECT_EQ(shown(combo), "0") << "three seconds";
    hit(first);
    game.main.mouseGrabbed = false;
    EXPECT_EQ(shown(combo), "nothing") << "a screen is open";
    game.main.mouseGrabbed = true;
    combo.onEnable();
    EXPECT_EQ(shown(combo), "0");
}

class ReachDisplayTest : public HitDisplaysTest {
protected:
    ReachDisplayTest() {
        offerGameFunction("findKeyMapping", &findMapping);
        mapping = {"key.attack", {-99}};
        game.level.hitResult.start = {0, 64, 0};
        aimAt(HitKind::Actor, {1, 66, 2});
    }
    ~ReachDisplayTest() override { inputState = {}; }
    void aimAt(HitKind kind, Vec3 end) {
        game.level.hitResult.kind = kind;
        game.level.hitResult.end = end;
    }
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            reach.onTick(nullptr);
        }
    }
    static const KeyMapping* findMapping(GameOptions* /*options*/, InputMode mode, const std::string* action) {
        return mode == InputMode::KeyboardAndMouse && *action == mapping.action ? &mapping : nullptr;
    }

    static inline KeyMapping mapping;
    ReachDisplay reach;
};

TEST_F(ReachDisplayTest, APressMeasuresOneHit) {
    tick();
    EXPECT_EQ(shown(reach), "0.00") << "aimed but not attacked";
    noteDown(inputState.mouseDown, 0, true);
    tick();
    aimAt(HitKind::Actor, {1, 64, 0});
    tick(5);
    EXPECT_EQ(shown(reach), "3.00") << "held across another target";
    noteDown(inputState.mouseDown, 0, false);
    tick();
    noteDown(inputState.mouseDown, 0, true);
    tick(80);
    EXPECT_EQ(shown(reach), "1.00") << "each hit begins the four seconds anew";
}

TEST_F(ReachDisplayTest, TheGameSaysWhatAttacks) {
    mapping.keys = {'F', -99};
    noteDown(inputState.mouseDown, 0, true);
    tick();
    EXPECT_EQ(shown(reach), "0.00");
    inputState.keyDown['F'] = true;
    mapping.keys.clear();
    tick();
    EXPECT_EQ(shown(reach), "0.00") << "nothing is bound";
    mapping.keys = {'F'};
    tick();
    EXPECT_EQ(shown(reach), "3.00");
    mapping.keys = {100'000};
    tick();
    mapping.keys = {-98};
    noteDown(inputState.mouseDown, 1, true);
    aimAt(HitKind::Actor, {0, 64, 1});
    tick();
    EXPECT_EQ(shown(reach), "1.00") << "the other button";
}

} // namespace
} // namespace velmor
