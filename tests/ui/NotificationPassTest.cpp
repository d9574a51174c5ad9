#include "ui/NotificationPass.h"

#include "core/Notification.h"
#include "modules/ModuleManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/Notifications.h"
#include "ui/menu/ClickGuiMod.h"

#include <limits>

namespace velmor {
namespace {

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

class NotificationPassTest : public UiFixture {
protected:
    NotificationPassTest() {
        moduleManager().initModules([](ModuleManager& manager) {
            manager.addModule<ClickGuiMod>();
            manager.addModule<Notifications>();
        });
        look = moduleManager().getModule<Notifications>().get();
        look->enabled.set(true);
    }
    ~NotificationPassTest() override {
        client.notifications.clear();
        moduleManager().removeAll();
        moduleManager().releaseRetired();
    }

    /// Frames of an eighth of a second, which every sum here holds exactly.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            now_ += 125;
            setSteadyMillis(now_);
            takeTexts();
            takeBatches();
            renderNotifications();
        }
    }
    /// Frames until no card is left.
    int framesToTheEnd() {
        int count = 0;
        for (; !client.notifications.empty() && count < 1000; ++count) {
            frames(1);
        }
        return count;
    }
    /// Where the cards' texts stood in the last frame.
    Points places() {
        Points found;
        for (const DrawnText& text : game.context.texts) {
            found.push_back(text.place);
        }
        return found;
    }
    /// Right end of the last rectangle that was drawn, which is the progress line if there is one.
    float lastRight() { return game.tessellator.batches.back().vertices.end()[-5].x; }

    Notifications* look{};

private:
    std::int64_t now_{1000};
    /// As FramePass measures it.
    float& frameSeconds_{client.frameDeltaSeconds = 0.125F};
};

TEST_F(NotificationPassTest, ACardLivesThroughItsTime) {
    const auto card = client.notify("Title", "0123456789", false);
    frames(1);
    const float start = places().at(0).x;
    frames(7);
    const float rest = places().at(0).x;
    // It comes from behind the edge, its text 4 right of its left end.
    EXPECT_NEAR(start, rest + (640 - rest + 8.2F) * 7 / 8, 1e-3);
    EXPECT_EQ(card->timeLeft, 3) << "the time of the slide isn't its own";
    frames(12);
    EXPECT_EQ(card->timeLeft, 1.5F);
    const float half = lastRight();
    frames(12);
    EXPECT_EQ(card->timeLeft, 0);
    EXPECT_NEAR(lastRight(), 640 + 8.4F, 1e-3) << "the line has its full length";
    EXPECT_NEAR(half, (640 + 8.4F + rest + 0.2F) / 2, 1e-3);
    while (card->targetAlpha == 1) {
        frames(1);
    }
    for (float alpha = card->alpha; !card->slidingOut; alpha = card->alpha) {
        frames(1);
        EXPECT_LT(card->alpha, alpha);
        EXPECT_EQ(places().at(0).x, rest) << "it fades before it goes";
    }
    frames(8);
    EXPECT_FALSE(card->alive);
    EXPECT_TRUE(places().empty());
    frames(1);
    EXPECT_TRUE(client.notifications.empty());
}

TEST_F(NotificationPassTest, YoungerCardsStandAboveAndADeadOneTakesNoPlace) {
    for (int i = 0; i < 5; ++i) {
        client.notify("", std::string(static_cast<std::size_t>(i), 'x'), false)->setDuration(i == 1 ? 0.0F : 3.0F);
    }
    frames(8);
    EXPECT_TRUE(near(places(), {{638, 331}, {632, 295}, {626, 259}, {620, 223}, {614, 187}})) << "wide or narrow";
    while (client.notifications[1]->alive) {
        frames(1);
    }
    EXPECT_TRUE(near(places(), {{638, 331}, {626, 295}, {620, 259}, {614, 223}}));
}

TEST_F(NotificationPassTest, WhileTheModuleIsOffOrdinaryCardsStandStill) {
    const auto ordinary = client.notify("", "ordinary", false);
    const auto always = client.notify("", "always", true);
    frames(8 + 8);
    EXPECT_EQ(ordinary->timeLeft, 2);
    look->enabled.set(false);
    frames(44);
    EXPECT_TRUE(places().empty());
    EXPECT_FALSE(always->alive);
    EXPECT_EQ(client.notifications.size(), 2U);
    frames(1);
    EXPECT_TRUE(game.tessellator.batches.empty()) << "nothing is shown";
    look->enabled.set(true);
    frames(1);
    EXPECT_EQ(ordinary->timeLeft, 2) << "and none of that was its time";
}

TEST_F(NotificationPassTest, NoCardStaysForEverOrBreaksThePicture) {
    struct Case {
        const char* name;
        float duration;
        float frameSeconds;
        Vec2 window;
        std::string title;
        std::string message;
        int frames;
    };
    const std::string longText(20'000, 'x');
    for (const auto& [name, duration, frameSeconds, window, title, message, most] : {
             Case{"much less than none", -7, 0.125F, {640, 360}, "t", "m", 20},
             Case{"a time that is no number", notANumber, 0.125F, {640, 360}, "t", "m", 20},
             Case{"less than a frame", 1e-40F, 0.125F, {640, 360}, "t", "m", 25},
             Case{"endless frames", 1, infinity, {640, 360}, "t", "m", 28},
             Case{"no window", 1, 0.125F, {0, 0}, "t", "m", 45},
             Case{"a window that is no number", 1, 0.125F, {notANumber, infinity}, "t", "m", 45},
             Case{"long texts", 1, 0.125F, {640, 360}, longText, longText, 45},
         }) {
        game.gui.guiSize = window;
        client.frameDeltaSeconds = frameSeconds;
        client.notify(title, message, false)->setDuration(duration);
        EXPECT_LE(framesToTheEnd(), most) << name;
        EXPECT_TRUE(client.notifications.empty()) << name;
    }
    client.notify("", "waits", false);
    client.frameDeltaSeconds = notANumber;
    frames(3);
    client.frameDeltaSeconds = 0.125F;
    framesToTheEnd();
    EXPECT_TRUE(client.notifications.empty()) << "frames without a length only delay it";
}

TEST_F(NotificationPassTest, OneMayBeRaisedWhileOthersAreDrawn) {
    struct RaisingTessellator final : Tessellator {
        void begin(Primitive, std::int32_t, std::int32_t) override {}
        void color(float, float, float, float) override {}
        void vertex(float, float, float) override { client.notify("", "raised", true); }
        void vertexUv(float, float, float, float, float) override {}
        void flush(ScreenContext*, Material*) override {}
        void flushTextured(ScreenContext*, Material*, const Texture&) override {}
    } raising;
    client.notify("", "first", true);
    renderFrame.tessellator = &raising;
    renderNotifications();
    EXPECT_GT(client.notifications.size(), 50U);
    EXPECT_EQ(takeTexts().size(), 1U) << "the others come with the next frame";
    renderFrame.tessellator = &game.tessellator;
    frames(1);
    EXPECT_EQ(game.context.texts.size(), client.notifications.size());
}

} // namespace
} // namespace velmor
