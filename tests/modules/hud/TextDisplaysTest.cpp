#include "modules/gameplay/world/Waila.h"
#include "modules/hud/ArrowsCount.h"
#include "modules/hud/BPS.h"
#include "modules/hud/BiomeMod.h"
#include "modules/hud/CPS.h"
#include "modules/hud/Clock.h"
#include "modules/hud/ComboCounter.h"
#include "modules/hud/ControllerDisplay.h"
#include "modules/hud/Coordinates.h"
#include "modules/hud/DayTime.h"
#include "modules/hud/Keystrokes.h"
#include "modules/hud/LevelMod.h"
#include "modules/hud/Ping.h"
#include "modules/hud/ReachDisplay.h"
#include "modules/hud/ServerDisplay.h"
#include "tests/ui/UiFixture.h"

#include <cstdlib>
#include <ctime>

namespace velmor {
namespace {

class TextDisplaysTest : public UiFixture {
protected:
    TextDisplaysTest() { game.enterWorld(); }

    /// What the element shows, without its brackets; empty if it shows nothing.
    static std::string shown(TextModule& element, StandInGame& game) {
        element.brackets = false;
        game.context.texts.clear();
        element.render();
        std::string text;
        for (const DrawnText& part : game.context.texts) {
            text += part.text;
        }
        return text;
    }
    std::string shown(TextModule& element) { return shown(element, game); }

    template <typename Element>
    std::string value() {
        Element element;
        element.prefix = false;
        return shown(element);
    }
};

TEST_F(TextDisplaysTest, PartsCanBeLeftOutAndSeparatedOtherwise) {
    game.connection.serverAddress = "play.example.net";
    game.connection.port = 19132;
    game.peer.lastPing = 0;
    EXPECT_EQ(value<Ping>(), "0 ms");
    ServerDisplay server;
    server.showPort = false;
    EXPECT_EQ(shown(server), "Server: play.example.net");
    game.game.packetSender = nullptr;
    EXPECT_EQ(value<Ping>() + value<ServerDisplay>(), "LocalLocal");

    CPS cps;
    cps.separator.currentIndex = 1;
    EXPECT_EQ(shown(cps), "CPS: 0 | 0");
    cps.showRight = false;
    EXPECT_EQ(shown(cps), "CPS: 0");
}

TEST_F(TextDisplaysTest, ThePlayersPlaceAndSpeed) {
    game.player.state.position = {-10.26F, 65.62F, 1000};
    game.player.state.previousPosition = {-10.26F - 0.15F, 300, 1000 - 0.2F};
    game.timer.ticksPerSecond = 20;
    EXPECT_EQ(value<BPS>(), "5.00") << "a fall doesn't count";
    Coordinates coordinates;
    coordinates.separator.currentIndex = 2;
    EXPECT_EQ(shown(coordinates), "XYZ: -10.3 | 64.0 | 1000.0");
}

TEST_F(TextDisplaysTest, TheDayOfTheWorld) {
    struct Case {
        std::int32_t time;
        const char* ticks;
        const char* in24;
        const char* in12;
    };
    DayTime day;
    for (const auto& [time, ticks, in24, in12] : {
             Case{5990, "5990", "11:59", "11:59 am"},
             Case{18000, "18000", "00:00", "12:00 am"},
             Case{48123, "123", "06:07", "6:07 am"},
             Case{-1, "23999", "05:59", "5:59 am"},
             Case{2'147'483'647, "11647", "17:38", "5:38 pm"},
         }) {
        game.level.time = time;
        const char* const wanted[]{ticks, in24, in12};
        for (std::int32_t format = 0; format < 3; ++format) {
            day.format.currentIndex = format;
            EXPECT_EQ(shown(day), std::string("Time: ") + wanted[format]) << time;
        }
    }
    day.format.currentIndex = 7;
    EXPECT_EQ(shown(day), "Time: Error");
}

TEST_F(TextDisplaysTest, TheClockOnTheWall) {
    ::setenv("TZ", "UTC-1", 1); // an hour ahead
    ::tzset();
    constexpr std::int64_t hour = 3'600'000;
    constexpr std::int64_t newYear = 1'704'067'200'000; // 2024, in Greenwich
    struct Case {
        const char* name;
        std::int64_t time;
        bool halves, seconds, date, fullYear;
        std::int32_t timeSeparator, dateFormat, dateSeparator;
        const char* text;
    };
    for (const auto& c : {
             Case{"midnight", newYear - hour, true, false, false, true, 0, 0, 0, "12:00 am"},
             Case{"noon", newYear + 11 * hour, true, false, false, true, 0, 0, 0, "12:00 pm"},
             Case{"the new year", newYear - hour, false, true, true, false, 1, 1, 1, "00.00.00 01-01-24"},
             Case{"the old year", newYear - hour - 1000, true, true, true, true, 0, 2, 2, "11:59:59 pm 2023/12/31"},
             Case{"day before month", newYear - hour - 1000, false, false, true, false, 0, 0, 0, "23:59 31.12.23"},
         }) {
        setSystemMillis(c.time);
        Clock clock;
        clock.timeFormat.currentIndex = c.halves ? 1 : 0;
        clock.showSeconds = c.seconds;
        clock.showDate = c.date;
        clock.fullYear = c.fullYear;
        clock.timeSeparator.currentIndex = c.timeSeparator;
        clock.dateFormat.currentIndex = c.dateFormat;
        clock.dateSeparator.currentIndex = c.dateSeparator;
        EXPECT_EQ(shown(clock), std::string("Clock: ") + c.text) << c.name;
    }
    ::unsetenv("TZ");
}

TEST_F(TextDisplaysTest, TheExperienceBar) {
    std::array<Attribute, 8> attributes{};
    LevelMod level;
    game.entities.set(game.player.entity, AttributesComponent{attributes.data(), 8});
    struct Case {
        std::int32_t own;
        std::int32_t levels;
        const char* text;
    };
    for (const auto& [own, levels, text] :
         {Case{gameType::adventure, 0, "Level: 0%"}, Case{gameType::levelDefault, gameType::survival, "Level: 0%"},
          Case{gameType::levelDefault, gameType::spectator, "No level available"}}) {
        game.entities.set(game.player.entity, GameTypeComponent{own});
        game.level.defaultGameType = levels;
        EXPECT_EQ(shown(level), text) << own;
    }
}

TEST_F(TextDisplaysTest, TheBiomeHasItsOwnColor) {
    game.player.state.position = {-0.5F, 64.9F, 17.5F};
    BiomeMod biome;
    biome.x = 0;
    biome.y = 0;
    biome.size = 2;
    biome.render();
    std::vector<DrawnText> texts = takeTexts();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(game.region.askedFor, (BlockPosition{0, 64, 17})) << "towards zero";
    EXPECT_EQ(texts[0].text, "[Biome: ");
    EXPECT_EQ(texts[0].color, biome.color);
    EXPECT_EQ(texts[1].text, "plains§7]");
    EXPECT_EQ(texts[1].color, (Color{0x33 / 255.0F, 0x66 / 255.0F, 0x99 / 255.0F, 0x80 / 255.0F}));
    biome.biomeColor = false;
    biome.prefix = false;
    EXPECT_EQ(shown(biome), "plains");
    EXPECT_EQ(takeTexts().at(0).color, biome.color);
    game.region.biomeIsLoaded = false;
    EXPECT_EQ(shown(biome), "");
}

TEST_F(TextDisplaysTest, WithoutAPlayerThoseWhoReadHimShowNothing) {
    game.game.player = nullptr;
    EXPECT_EQ(value<ArrowsCount>() + value<BPS>() + value<BiomeMod>() + value<ComboCounter>() + value<Coordinates>() +
                  value<DayTime>() + value<LevelMod>() + value<ReachDisplay>(),
              "");
    Keystrokes().render();
    ControllerDisplay().render();
    EXPECT_TRUE(takeBatches().empty() && takeTexts().empty());
}

TEST_F(TextDisplaysTest, WailaNamesWhatThePlayerLooksAt) {
    Waila waila;
    const auto named = [&] {
        waila.onRenderHud(nullptr);
        const std::vector<DrawnText> texts = takeTexts();
        return texts.empty() ? "" : texts[0].text;
    };
    EXPECT_EQ(named(), "") << "at nothing";
    game.level.hitResult.kind = HitKind::Block;
    game.level.hitResult.block = {1, 2, 3};
    EXPECT_EQ(named(), "minecraft:oak_log");
    EXPECT_EQ(game.region.askedFor, (BlockPosition{1, 2, 3}));
    waila.simpleNames = true;
    waila.backgroundColor.a = 0.5F;
    EXPECT_EQ(named(), "Oak Log");
    EXPECT_EQ(takeVertices().size(), 6U);
    game.region.block.name = std::string(151, 'x');
    EXPECT_EQ(named(), "");

    const ActorTypeRecord type{"minecraft:iron_golem", "iron_golem"};
    StandInGame::Player golem;
    golem.typeRecord = &type;
    game.level.hitResult.kind = HitKind::Actor;
    game.level.hitResult.entity = game.entities.create(9);
    EXPECT_EQ(named(), "") << "nobody's entity";
    game.entities.set(game.level.hitResult.entity, ActorOwnerComponent{&golem});
    EXPECT_EQ(named(), "Iron Golem");
    game.game.player = nullptr;
    EXPECT_EQ(named(), "");
}

} // namespace
} // namespace velmor
