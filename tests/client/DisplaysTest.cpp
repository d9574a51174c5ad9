#include "sandbox/game/Game.h"
#include "tests/client/MenuFixture.h"
#include "tests/client/ThreadLimit.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <limits>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

/// Elements that show what the player wears and has, at (100, 50).
class DisplaysTest : public MenuTest {
protected:
    static json placed(json settings = json::object()) {
        settings.update({{"X", 100}, {"Y", 50}, {"Anchor", 0}});
        return on(settings);
    }
    static sandbox::Player& player() { return *sandbox::game().client.player; }

    std::vector<json> nextOps(const std::string& kind) {
        run("run 1");
        std::vector<json> ops;
        for (json& op : clientOps()) {
            if (op.at("op") == kind) {
                ops.push_back(std::move(op));
            }
        }
        return ops;
    }
    /// What is drawn for `slot`, of the numbers that `give` takes, if it alone holds something.
    std::vector<json> opsFor(int slot, const velmor::ItemStack& stack, const std::string& kind) {
        for (int other = 0; other <= sandbox::Player::lastSlot; ++other) {
            player().slot(other) = {};
        }
        player().slot(slot) = stack;
        return nextOps(kind);
    }
    void openEditor() {
        openMenu();
        clickOn("HUD Editor");
    }
};

TEST_F(DisplaysTest, DurabilityHasAColourByItsPercentage) {
    constexpr int armor = 38;
    constexpr int hand = 0;
    constexpr int offHand = 36;
    const json green{0, 1, 0, 1};
    const json yellow{1, 1, 0, 1};
    const json red{1, 0, 0, 1};
    const json dark{0.7529412F, 0, 0.1254902F, 1};
    const struct {
        int slot;
        std::int32_t maximum;
        std::int32_t damage;
        std::string text;
        json color;
    } cases[] = {
        {armor, 100, 29, "71%", green},    {armor, 100, 30, "70%", yellow}, {armor, 100, 59, "41%", yellow},
        {armor, 100, 60, "40%", red},      {armor, 1000, 890, "11%", red},  {armor, 1000, 891, "10%", dark},
        {hand, 100, 30, "70%", green},     {hand, 100, 49, "51%", green},   {hand, 100, 50, "50%", yellow},
        {hand, 100, 69, "31%", yellow},    {hand, 100, 70, "30%", red},     {hand, 100, 90, "10%", dark},
        {offHand, 100, 50, "50%", yellow}, {armor, 5, 9, "0%", dark},       {armor, highest, lowest, "100%", green},
    };
    start({{"ArmorHUD", placed({{"Durability Display", 1}})}});
    for (const auto& row : cases) {
        const auto texts = opsFor(row.slot, {"thing", 1, row.damage, row.maximum, false, false}, "text");
        const std::string name = row.text + " of " + std::to_string(row.maximum) + " in " + std::to_string(row.slot);
        ASSERT_EQ(texts.size(), 1U) << name;
        EXPECT_EQ(texts[0].at("text"), row.text) << name;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(texts[0].at("color").at(i).get<float>(), row.color.at(i).get<float>()) << name;
        }
    }
    for (const std::int32_t maximum : {0, lowest}) {
        EXPECT_THAT(opsFor(armor, {"thing", 1, 7, maximum, false, false}, "text"), IsEmpty()) << maximum;
        EXPECT_THAT(opsFor(armor, {"thing", 1, 7, maximum, false, false}, "batch"), IsEmpty()) << maximum;
    }
}

TEST_F(DisplaysTest, ARowOfItemsLeavesEmptySlotsOut) {
    start({{"ArmorHUD", placed({{"Durability Display", 2}})}});
    play("give 38 iron_chestplate maximumDamage=100 damage=50 enchanted=true\ngive 36 stone");
    auto items = nextOps("item");
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].at("item"), "iron_chestplate");
    EXPECT_EQ(items[0].at("enchant"), false);
    EXPECT_EQ(items[1].at("enchant"), true);
    EXPECT_NEAR(items[2].at("x"), 100 + 16 + 6 * 6 * 0.6 / 3.5, 1e-3) << "by the width of \"50/100\"";
    EXPECT_THAT(nextOps("text").at(0).at("text"), "50/100");
    const auto bars = nextOps("batch");
    ASSERT_EQ(bars.size(), 1U) << "a stone doesn't wear out";
    const json& corners = bars[0].at("vertices");
    ASSERT_EQ(corners.size(), 8U);
    EXPECT_EQ(corners.at(1).at(0), 114) << "black, and 12 wide";
    EXPECT_EQ(corners.at(5).at(0), 108) << "half of it";
    EXPECT_EQ(corners.at(5).at(1), 63);
    EXPECT_NEAR(corners.at(5).at(3), 1, 1e-4) << "yellow";
    EXPECT_NEAR(corners.at(5).at(4), 1, 1e-4);
}

TEST_F(DisplaysTest, TheEditorShowsEmptySlotsAndMovesNothing) {
    json armor = placed();
    armor["X"] = 620;
    start({{"ArmorHUD", armor}, {"EffectDisplay", placed()}});
    openEditor();
    run("run 2");
    std::vector<std::string> pictures;
    std::vector<json> edges;
    for (const json& op : clientOps()) {
        if (op.at("op") == "image") {
            pictures.push_back(op.at("path"));
        } else if (op.at("op") == "batch" && op.at("primitive") == 5) {
            edges.push_back(op.at("vertices").at(2));
        } else if (op.at("op") == "batch" && op.at("texture") == "textures/ui/haste_effect") {
            pictures.emplace_back("haste");
        }
    }
    EXPECT_THAT(pictures,
                testing::UnorderedElementsAre(
                    "textures/ui/empty_armor_slot_helmet", "textures/ui/empty_armor_slot_chestplate",
                    "textures/ui/empty_armor_slot_leggings", "textures/ui/empty_armor_slot_boots",
                    "textures/ui/armors_and_tools_slot_overlay", "textures/ui/empty_armor_slot_shield", "haste"));
    ASSERT_EQ(edges.size(), 2U);
    EXPECT_EQ(std::max(edges[0].at(0), edges[1].at(0)), 620 + 6 * 16 + 1) << "around all of them";
    play("key 27 tap\nrun 2\nkey 76 tap\nrun 20\ngive 37 iron_helmet");
    EXPECT_EQ(nextOps("item").at(0).at("x"), 620) << "in play the row is as short as before";
}

TEST_F(DisplaysTest, EffectsHaveALevelATimeAndAPulseAtTheEnd) {
    const struct {
        std::int32_t id;
        std::int32_t ticks;
        std::int32_t amplifier;
        std::string title;
        std::string time;
        float alpha;
    } cases[] = {
        {1, 3 * 1200 + 7 * 20, 0, "Speed I", "3:07", 1},
        {12, 205, 4, "Fire Resistance V", "0:10", 1},
        {12, 201, 1, "Fire Resistance II", "0:10", 1},
        {12, 200, 5, "Fire Resistance 6", "0:10", 1},
        {30, 199, 3, "Darkness IV", "0:09", 0.88F},
        {9, 195, 2, "Nausea III", "0:09", 0.4F},
        {8, -5, highest, "Jump Boost 2147483648", "0:00", 0.4F},
        {2, lowest, lowest, "Slowness -2147483647", "0:00", 0.76F},
        {25, highest, -1, "Fatal Poison 0", "1789569:42", 1},
    };
    start({{"EffectDisplay", placed()}});
    for (const auto& row : cases) {
        // What no game knows leaves no gap.
        const json known{{"id", row.id}, {"duration", row.ticks}, {"amplifier", row.amplifier}};
        const json records{{{"id", 0}}, {{"id", 31}}, {{"id", -1}, {"duration", 5}}, {{"id", highest}}, known};
        run("set player.effectRecords " + records.dump());
        const auto icons = nextOps("batch");
        ASSERT_EQ(icons.size(), 1U) << row.title;
        EXPECT_EQ(icons[0].at("vertices").at(0).at(1), 50) << row.title;
        EXPECT_NEAR(icons[0].at("vertices").at(0).at(6), row.alpha, 1e-5) << row.title;
        EXPECT_THAT(clientTexts(), ElementsAre(row.title, row.time));
    }
    play("set player.effects [16,5]");
    EXPECT_EQ(nextOps("batch").at(1).at("texture"), "textures/ui/night_vision_effect");
    const auto texts = nextOps("text");
    ASSERT_EQ(texts.size(), 4U);
    EXPECT_EQ(texts[2].at("x"), 100 - 2 - 6 * 14) << "\"Night Vision I\" ends beside its icon";
    EXPECT_EQ(texts[2].at("y"), 50 + 24 + 5 + 10 - 1);
    EXPECT_EQ(texts[3].at("x"), texts[2].at("x"));
    EXPECT_EQ(texts[3].at("y"), 50 + 24 + 5 - 1);
    EXPECT_EQ(run("get player.effectRecords").at("value").at(1),
              (json{{"id", 16}, {"duration", 600}, {"amplifier", 0}}));
    player().activeEffects = nullptr;
    EXPECT_THAT(nextOps("text"), IsEmpty());
    player().activeEffects = &player().effectRecords;
}

TEST_F(DisplaysTest, TheGamesOwnEffectsAreHiddenWhileOursAreShown) {
    start({{"EffectDisplay", {{"keybind", 66}}}});
    const auto own = [this] { return nextView().at("mobEffects").get<bool>(); };
    EXPECT_FALSE(own()) << "there are none";
    run(R"(set player.effectRecords [{"id":1,"duration":50}])");
    EXPECT_TRUE(own());
    run("key 66 tap");
    EXPECT_FALSE(own());
    run("key 66 tap");
    EXPECT_TRUE(own());
    run("key 66 tap");
    eject();
    EXPECT_TRUE(own());
}

TEST_F(DisplaysTest, ABorderWarnsOfLowHealth) {
    constexpr float endless = std::numeric_limits<float>::infinity();
    constexpr float noNumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float none = -1;
    const struct {
        float health;
        float absorption;
        float alpha;
    } cases[] = {
        {20, 0, 0},          {20, 0.9F, 0},
        {20, 1, none},       {21, 0, none},
        {15.9F, 0, 0.125F},  {5, 5, 0.25F},
        {0.5F, 0, 0.5F},     {0.5F, 4, 0.4F},
        {noNumber, 0, none}, {5, noNumber, none},
        {endless, 0, none},  {-endless, 0, 0.5F},
        {-5, 0, 0.5F},       {-endless, endless, none},
    };
    start({{"HealthWarning", on({{"Health", 20}})}});
    const auto border = [this] {
        for (const json& op : nextOps("batch")) {
            if (op.at("vertices").size() == 24) {
                return op.at("vertices");
            }
        }
        return json::array();
    };
    const auto setHealth = [](float health, float absorption) {
        player().attributes[velmor::attributeId::health].current = health;
        player().attributes[velmor::attributeId::absorption].current = absorption;
    };
    for (const auto& row : cases) {
        setHealth(row.health, row.absorption);
        const json vertices = border();
        EXPECT_EQ(vertices.empty(), row.alpha == none) << row.health << " and " << row.absorption;
        for (const json& vertex : vertices) {
            const bool isAtEdge = vertex.at(0) == 0 || vertex.at(0) == 640;
            EXPECT_NEAR(vertex.at(6), isAtEdge ? row.alpha : 0, 1e-6) << row.health << " and " << row.absorption;
        }
    }
    setHealth(10, 0);
    EXPECT_FALSE(border().empty());
    for (const char* const who :
         {"set player.gameType 1", "set player.gameType 6", "set level.defaultGameType 1\nset player.gameType 5",
          "set player.gameType 0\nscreen inventory_screen", "screen close\nworld leave"}) {
        play(who);
        EXPECT_TRUE(border().empty()) << who;
    }
    writeConfig({{"HealthWarning", on({{"Show in UI", true}, {"Fade color", false}})}});
    play("world enter\nchat .config load default\nrun 4\nscreen inventory_screen\nrun 2");
    setHealth(10, 0);
    ASSERT_FALSE(border().empty());
    EXPECT_EQ(border().at(0).at(6), 0.5);
}

/// Packs in a folder of the test's.
class PackDisplayTest : public DisplaysTest {
protected:
    std::string pack(const std::string& folder, const std::string& language) {
        std::filesystem::create_directories(packs_ / folder / "texts");
        writeFile(packs_ / folder / "texts" / "en_US.lang", language);
        return (packs_ / folder).string();
    }
    void setPacks(const json& packs) { run("set game.packs " + packs.dump()); }
    std::string text() {
        const auto texts = nextOps("text");
        return texts.size() == 1 ? texts[0].at("text").get<std::string>() : std::to_string(texts.size()) + " texts";
    }
    /// By when the names are read.
    std::string textInTheEnd() {
        play("run 1\nclient wait");
        return text();
    }

private:
    TempFolder packs_;
};

TEST_F(PackDisplayTest, ANameIsCutAtACharactersEnd) {
    start({{"PackDisplay", placed()}});
    const auto bytes = [](std::size_t count) { return std::string(count, 'x'); };
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"Snow", "Snow"},
        {bytes(40), bytes(40)},
        {bytes(41), bytes(40)},
        {bytes(38) + "ä" + bytes(5), bytes(38) + "ä"},
        {bytes(39) + "ä", bytes(39)},
        {bytes(37) + "\U0001F600", bytes(37)},
        {bytes(36) + "\U0001F600x", bytes(36) + "\U0001F600"},
        {"", ""},
    };
    for (const auto& row : cases) {
        setPacks({{{"name", row.name}, {"path", "/nowhere"}}});
        EXPECT_EQ(text(), row.shown);
        const auto background = nextOps("batch");
        float right = 0;
        for (const json& vertex : background.at(0).at("vertices")) {
            right = std::max(right, vertex.at(0).get<float>());
        }
        const auto characters =
            std::count_if(row.shown.begin(), row.shown.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
        EXPECT_NEAR(right, 100 + 10 + 16 + 6 * static_cast<float>(characters), 1e-3) << row.name;
    }
    setPacks(json::array());
    EXPECT_THAT(nextOps("batch"), IsEmpty());
    EXPECT_THAT(nextOps("text"), IsEmpty());
}

TEST_F(PackDisplayTest, ANameFromALanguageFileIsReadOncePerWorld) {
    start({{"PackDisplay", placed()}});
    const std::string snow = pack("snow", "pack.name=Snow\n");
    setPacks({{{"name", "pack.name"}, {"path", snow}}});
    EXPECT_EQ(text(), "pack.name") << "in the first frame";
    EXPECT_EQ(textInTheEnd(), "Snow");
    pack("snow", "pack.name=Rain\n");
    EXPECT_EQ(textInTheEnd(), "Snow");
    play("world leave\nrun 2\nworld enter\nrun 1");
    EXPECT_EQ(textInTheEnd(), "Rain");

    const std::string other = pack("other", "pack.name=Other\n");
    refuseThread(1);
    setPacks({{{"name", "pack.name"}, {"path", other}}});
    EXPECT_EQ(text(), "pack.name");
    EXPECT_TRUE(threadWasRefused());
    EXPECT_EQ(textInTheEnd(), "pack.name") << "the game goes on, the pack without a name";

    // A world and an eject end in the middle of a file.
    const std::string longFile = std::string(15'000'000, '\n') + "pack.name=Long\n";
    setPacks({{{"name", "pack.name"}, {"path", pack("big", longFile)}}});
    play("run 1\nworld leave\nrun 1");
    pack("big", "pack.name=Short\n");
    play("world enter\nrun 1");
    EXPECT_EQ(textInTheEnd(), "Short");
    pack("big", longFile);
    play("world leave\nrun 1\nworld enter\nrun 1");
    eject();
    EXPECT_EQ(codeState().at("text"), true);
}

TEST_F(PackDisplayTest, PacksTakeTurns) {
    const auto load = [this](const json& settings) {
        writeConfig({{"PackDisplay", placed(settings)}});
        play("chat .config load default\nrun 4");
    };
    const json three{{{"name", "A"}}, {{"name", "B"}}, {{"name", "C"}}};
    start({{"PackDisplay", placed({{"Switch delay", 20}})}});
    setPacks(three);
    std::string names;
    for (int turn = 0; turn < 6; ++turn) {
        names += text();
        run("run 59"); // with the one before as many as there are in 20 ticks
    }
    EXPECT_EQ(names, "ABCABC");
    run("run 120");
    EXPECT_EQ(text(), "C");
    setPacks({{{"name", "D"}}});
    EXPECT_EQ(text(), "D") << "the place that was shown is gone";
    run("run 130");
    EXPECT_EQ(text(), "D");

    setPacks(three);
    load({{"Switch delay", 200}});
    run("run 450");
    const std::string before = text();
    load({{"Switch delay", 20}});
    EXPECT_NE(text(), before) << "at once, with 150 ticks behind it";
    load({{"Switch pack", false}});
    EXPECT_EQ(text(), "A");
    run("run 330");
    EXPECT_EQ(text(), "A");
}

} // namespace
} // namespace velmor::test
