#include "sandbox/game/Game.h"
#include "tests/client/ClientFixture.h"

#include <cmath>
#include <gmock/gmock.h>
#include <limits>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

json place(double x, double y, double z, int dimension = 0) {
    return {{"pos", {{"x", x}, {"y", y}, {"z", z}}}, {"dim", dimension}};
}

/// The window is 640 units wide and 360 high, a character 6 by 10. Yaw 0 looks along positive z.
class WaypointsTest : public ClientTest {
protected:
    void start(json list, json settings = json::object()) {
        settings["enabled"] = true;
        settings["list"] = std::move(list);
        writeConfig({{"Waypoints", std::move(settings)}});
        startInWorld();
    }

    /// One frame from there, too short to fall in.
    void look(float pitch, float yaw, const json& from = {0.5, 100, 0.5}) {
        run("set player.position " + from.dump());
        run("set player.rotation " + json({pitch, yaw}).dump());
        run("run 1 1");
    }
    [[nodiscard]] json op(std::size_t number) {
        const auto ops = clientOps();
        return number < ops.size() ? ops[number] : json();
    }
    /// What is none is null in an answer.
    [[nodiscard]] bool allAreNumbers() {
        for (json drawn : clientOps()) {
            drawn.erase("texture");
            if (drawn.flatten().dump().find("null") != std::string::npos) {
                return false;
            }
        }
        return true;
    }
};

float alphaOf(const json& text) {
    return text.at("alpha");
}

TEST_F(WaypointsTest, ThePlateStandsAtThePlaceAndHoldsTheTexts) {
    start({{"Home", place(0.5, 100, 10.9)}}, {{"Size", 1.0}});
    look(0, 0);
    ASSERT_THAT(clientTexts(), ElementsAre("Home (10m)"));
    const json text = op(1);
    EXPECT_FLOAT_EQ(text.at("x"), 320 - 60.5F / 2);
    EXPECT_FLOAT_EQ(text.at("y"), 180 - 10 - 1);
    EXPECT_EQ(text.at("color"), json({1, 1, 1, 1}));
    EXPECT_EQ(text.at("font"), 3);
    const auto expectCorner = [this](std::size_t vertex, float x, float y) {
        const json corner = op(0).at("vertices").at(vertex);
        EXPECT_FLOAT_EQ(corner.at(0), x);
        EXPECT_FLOAT_EQ(corner.at(1), y);
    };
    expectCorner(4, 320 - 30.25F - 1, 170 - 1.05F);
    expectCorner(1, 320 + 30.25F + 1, 182);

    eject();
    run("world leave");
    start({{"Home", place(-12.25, 100, 10.9)}}, {{"Size", 1.0}, {"Show Coordinates", true}});
    look(0, 0, {-12.25, 100, 0.5});
    ASSERT_THAT(clientTexts(), ElementsAre("Home (10m)", "(-12.2, 100.0, 10.9)"));
    const json second = op(2);
    EXPECT_EQ(second.at("x"), op(1).at("x"));
    EXPECT_FLOAT_EQ(second.at("y"), 170 + 1 + 10 - 1);
    EXPECT_FLOAT_EQ(second.at("scale"), 0.75F);
    expectCorner(1, 320 - 30.25F + 90.5F + 1, 182 + 7.5F + 1); // As wide as the longer line.
}

TEST_F(WaypointsTest, DimensionsAreSeenFromEachOther) {
    const json list{{"Far", place(100.5, 100, 200.5, 1)},
                    {"Home", place(800, 100, 1600, 0)},
                    {"Lost", place(0.5, 100, 10.5, 7)},
                    {"Ship", place(0.5, 100, 10.5, 2)}};
    const struct {
        const char* from;
        bool interdimensional;
        int dimension;
        json eyes;
        std::vector<std::string> labels;
        float red;
        float blue;
    } rows[] = {
        {"the overworld", true, 0, {804, 100, 1594.5}, {"Far (9m, nether)", "Home (6m)"}, 0.2F, 0},
        {"the nether", true, 1, {100, 100, 190.25}, {"Far (10m)", "Home (9m, overworld)"}, 0, 0},
        {"the end", true, 2, {0.5, 100, 0.25}, {"Ship (10m)"}, 0, 0},
        {"the overworld alone", false, 0, {800, 100, 1590.5}, {"Home (9m)"}, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.from);
        start(list, {{"Interdimensional", row.interdimensional}, {"Show Coordinates", row.dimension == 0}});
        run("dimension " + std::to_string(row.dimension));
        look(0, 0, row.eyes);
        std::vector<std::string> labels;
        for (const std::string& text : clientTexts()) {
            if (text[0] != '(') {
                labels.push_back(text);
            }
        }
        EXPECT_EQ(labels, row.labels);
        const json color = op(0).at("vertices").at(0);
        EXPECT_FLOAT_EQ(color.at(3), row.red);
        EXPECT_FLOAT_EQ(color.at(5), 0);
        if (row.dimension == 0 && row.interdimensional) {
            EXPECT_THAT(clientTexts(), Contains("(100.5, 100.0, 200.5)")) << "as it is stored";
        }
        if (row.dimension == 1) {
            EXPECT_FLOAT_EQ(op(2).at("vertices").at(0).at(5), 0.2F) << "the second one's plate is blue";
        }
        eject();
        run("world leave");
    }
}

TEST_F(WaypointsTest, WhatIsFarIsFaintUnlessItIsLookedAt) {
    start({{"Home", place(0.5, 100, 500.5)}});
    const struct {
        const char* what;
        float distance;
        float pitch;
        float yaw;
        float alpha;
    } rows[] = {
        {"near, at the side", 29.5F, 0, 44, 1},
        {"the last near one", 30, 20, 40, 1},
        {"far, ahead", 400, 0, 0, 1},
        {"within the cone", 400, 0, -14.5F, 1},
        {"at its edge, halfway", 400, 0, 20, 0.65F},
        {"up and aside, halfway", 400, 12, 16, 0.65F},
        {"outside", 400, 0, 40, 0.3F},
        {"outside, on the other side", 400, 0, -40, 0.3F},
        {"nearer, halfway", 55, 0, 42.91667F, 0.725F},
        {"within a wider cone", 180, 0, 27, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        look(row.pitch, row.yaw, {0.5, 100, 500.5 - row.distance});
        ASSERT_THAT(clientTexts(), SizeIs(1));
        EXPECT_NEAR(alphaOf(op(1)), row.alpha, 0.002);
        EXPECT_NEAR(op(0).at("vertices").at(0).at(6).get<float>(), row.alpha / 2, 0.001) << "the plate";
    }
}

TEST_F(WaypointsTest, OnlyWhatIsAheadIsDrawnAndOnlyInPlay) {
    start({{"Ahead", place(0.5, 100, 20.5)}, {"Behind", place(0.5, 100, -19.5)}, {"Here", place(0.5, 100, 0.5)}});
    const auto labels = [this] {
        look(0, 0);
        return clientTexts();
    };
    EXPECT_THAT(labels(), ElementsAre("Ahead (20m)"));
    look(0, 180);
    EXPECT_THAT(clientTexts(), ElementsAre("Behind (20m)"));
    look(0, 90);
    EXPECT_THAT(clientOps(), IsEmpty()) << "both are beside the picture";
    for (const char* screen : {"chat_screen", "inventory_screen", "pause_screen"}) {
        run(std::string("screen ") + screen);
        EXPECT_THAT(labels(), IsEmpty()) << screen;
        run("screen close");
        EXPECT_THAT(labels(), SizeIs(1));
    }
    run("key 76 tap");
    EXPECT_THAT(labels(), Each(testing::Not(HasSubstr("20m"))));
    play("key 76 tap\nrun 60");
    EXPECT_THAT(labels(), ElementsAre("Ahead (20m)"));
    run("chat .wp removeall");
    EXPECT_THAT(labels(), IsEmpty());
    run("chat .wp add Anew 0.5 100 5.75");
    EXPECT_THAT(labels(), ElementsAre("Anew (5m)"));
}

TEST_F(WaypointsTest, NamesAreShownWithoutColorCodes) {
    // In the order of their bytes.
    const struct {
        const char* name;
        const char* label;
    } rows[] = {
        {"", " (10m)"},
        {"Höhle", "Hle (10m)"},
        {"a name of twenty-nine letters", "a name of twenty-nine letters (10m)"},
        {"two\nlines", "two\nlines (10m)"},
        {"§", "(10m)"},
        {"§aHo§lme", "Home (10m)"},
        {"日本", "(10m)"},
    };
    json list;
    std::vector<std::string> wanted;
    for (const auto& row : rows) {
        list[row.name] = place(0.5, 100, 10.9);
        wanted.emplace_back(row.label);
    }
    start(list);
    look(0, 0);
    EXPECT_EQ(clientTexts(), wanted);
    run("chat .wp removeall");
    run("chat .wp add \xFF\xFE\xC2 0.5 100 10.9");
    look(0, 0);
    EXPECT_THAT(clientTexts(), ElementsAre("(10m)"));
}

TEST_F(WaypointsTest, NoPlaceHurts) {
    json list{{"border", place(0.5, 100, 3e7)},   {"too far", place(0.5, 100, 3e9)},
              {"farther", place(0.5, 100, 1e30)}, {"off the numbers", place(-1e300, 1e300, 1e300)},
              {"here", place(0.5, 100, 0.5)},     {"below", place(0.5, -1e30, 0.5)},
              {"nether", place(1e38, 0, 1e38, 1)}};
    for (int i = 0; i < 10000; ++i) {
        list["number " + std::to_string(i)] = place(100 * std::sin(i), 90 + i % 20, 100 * std::cos(i));
    }
    start(list, {{"Size", 1e9}});
    look(0, 0);
    EXPECT_THAT(clientTexts(), Contains("border (29999999m)").Times(0)) << "a float has no such number";
    EXPECT_THAT(clientTexts(), Contains("border (30000000m)"));
    EXPECT_THAT(clientTexts(), Each(testing::AnyOf(testing::StartsWith("number"), testing::StartsWith("border"))));
    EXPECT_GT(clientTexts().size(), 1000U);
    EXPECT_FLOAT_EQ(op(1).at("scale"), 1.6F);
    EXPECT_TRUE(allAreNumbers());
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    constexpr float most = std::numeric_limits<float>::max();
    auto& player = *sandbox::game().player();
    for (const Rotation look : {Rotation{none, none}, Rotation{-most, most}}) {
        player.rotation = look;
        run("run 1 1");
        EXPECT_TRUE(allAreNumbers());
    }
    player.rotation = {};
    const velmor::ActorState state = player.state;
    for (const Vec3& eyes : {Vec3{none, none, none}, Vec3{most, most, -most}}) {
        player.state.position = player.state.previousPosition = eyes;
        run("run 1 1");
        EXPECT_THAT(clientTexts(), IsEmpty());
    }
    player.state = state;
}

} // namespace
} // namespace velmor::test
