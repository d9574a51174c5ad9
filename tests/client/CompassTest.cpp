#include "sandbox/game/Game.h"
#include "tests/client/ClientFixture.h"

#include <cmath>
#include <gmock/gmock.h>
#include <limits>
#include <map>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The window is 640 units wide, and a character of the compass 4.5. A degree is a unit. Heading 180 is yaw 0.
class CompassTest : public ClientTest {
protected:
    /// Waypoints by their headings from (0.5, 0.5), which are a hundred blocks away.
    void start(json settings, const std::vector<std::pair<std::string, double>>& names = {}) {
        json list = json::object();
        for (const auto& [name, heading] : names) {
            const double turn = (180 - heading) * std::acos(-1) / 180;
            list[name] = {{"pos", {{"x", 0.5 + 100 * std::sin(turn)}, {"y", 0}, {"z", 0.5 + 100 * std::cos(turn)}}},
                          {"dim", 0}};
        }
        settings["enabled"] = true;
        writeConfig({{"Compass", std::move(settings)}, {"Waypoints", {{"list", list}}}});
        startInWorld();
    }
    /// One frame, too short to fall in.
    void look(float yaw) {
        run("set player.position [0.5,100,0.5]");
        run("set player.rotation " + json({0, yaw}).dump());
        run("run 1 1");
    }

    struct Label {
        std::string text;
        float x;
        float y;
        float alpha;
    };
    /// Those that can be seen, by their middles, from the left to the right.
    std::vector<Label> labels() {
        std::vector<Label> found;
        for (const json& op : clientOps()) {
            if (op.at("op") == "text" && op.at("alpha") > 0) {
                const std::string text = op.at("text");
                const float half = 4.5F * static_cast<float>(text.size()) / 2;
                found.push_back({text, op.at("x").get<float>() + half, op.at("y").get<float>() + 1, op.at("alpha")});
            }
        }
        return found;
    }
    /// Such texts at that height.
    std::vector<std::string> row(float y) {
        std::vector<std::string> texts;
        for (const Label& label : labels()) {
            if (label.y == y) {
                texts.push_back(label.text);
            }
        }
        return texts;
    }
    Label label(const std::string& text) {
        for (const Label& label : labels()) {
            if (label.text == text) {
                return label;
            }
        }
        ADD_FAILURE() << "no " << text;
        return {};
    }
    /// The left edges of the marks of that height, by how opaque they are.
    std::map<float, float> marks(float top, float bottom) {
        std::map<float, float> found;
        const json vertices = clientOps().at(0).at("vertices");
        for (std::size_t i = 0; i < vertices.size(); i += 6) {
            if (vertices.at(i).at(1) == bottom && vertices.at(i + 2).at(1) == top) {
                found[vertices.at(i).at(0)] = vertices.at(i).at(6);
            }
        }
        return found;
    }
};

TEST_F(CompassTest, TheStripTurnsWithTheLook) {
    start({});
    const struct {
        float yaw;
        const char* heading;
        std::vector<std::string> points;
        std::vector<std::string> numbers;
    } rows[] = {
        {0, "180", {"SE", "SW"}, {"105", "120", "135", "150", "165", "195", "210", "225", "240", "255"}},
        {90, "270", {"SW", "NW"}, {"195", "210", "225", "240", "255", "285", "300", "315", "330", "345"}},
        {-170.5F,
         "9",
         {"NW", "N", "NE", "E"},
         {"285", "300", "315", "330", "345", "0", "15", "30", "45", "60", "75", "90"}},
        {-179.9F, "0", {"NW", "NE"}, {"285", "300", "315", "330", "345", "15", "30", "45", "60", "75"}},
        {180, "360", {"NW", "NE"}, {"285", "300", "315", "330", "345", "15", "30", "45", "60", "75"}},
    };
    for (const auto& wanted : rows) {
        SCOPED_TRACE(wanted.yaw);
        look(wanted.yaw);
        EXPECT_THAT(row(25), ElementsAre(wanted.heading));
        EXPECT_EQ(row(30), wanted.points);
        EXPECT_EQ(row(20), wanted.numbers);
    }
    EXPECT_THAT(clientTexts(), Contains("N")) << "in the middle, where it can't be seen";
    EXPECT_EQ(label("NE").x, 320 + 45);
    EXPECT_EQ(label("30").x, 320 + 30);
    EXPECT_EQ(label("360").x, 320);
    EXPECT_EQ(marks(15, 20).size(), 10U);
    EXPECT_EQ(marks(16, 19).size(), 22U);
    EXPECT_THAT(marks(15, 20), Contains(testing::Key(320 - 15 - 0.5F)));
    EXPECT_THAT(marks(16, 19), Contains(testing::Key(320 + 10 - 0.25F)));
    EXPECT_THAT(marks(15, 25), ElementsAre(testing::Pair(319.5F, 0.5F)));
}

TEST_F(CompassTest, ItFadesAtItsEndsAndInItsMiddle) {
    start({{"Opacity", 0.8}, {"Range", 60}});
    const struct {
        const char* where;
        float yaw;
        float alpha;
    } rows[] = {
        {"between", -10, 0.8F},
        {"between, on the left", 30, 0.8F},
        {"the last full one", 45, 0.8F},
        {"near the end", 51, 0.8F * 9 / 15},
        {"at the other end", -59, 0.8F / 15},
        {"near the middle", -9, 0.8F * 4 / 5},
        {"nearer", 6, 0.8F / 5},
    };
    for (const auto& place : rows) {
        SCOPED_TRACE(place.where);
        look(place.yaw);
        const Label point = label("S");
        EXPECT_EQ(point.x, 320 - place.yaw);
        EXPECT_FLOAT_EQ(point.alpha, place.alpha);
        EXPECT_FLOAT_EQ(marks(15, 20).at(point.x - 0.5F), place.alpha);
    }
    for (const float yaw : {-5, -3, 0, 4, 60}) {
        look(yaw);
        EXPECT_THAT(row(30), testing::Not(Contains("S")));
        EXPECT_EQ(marks(15, 20).count(320 - yaw - 0.5F), 0U);
    }
    const std::pair<int, float> storedAndFirstMark[]{{9999, 320 - 175 - 0.25F}, {-5, 320 - 40 - 0.25F}};
    for (const auto& [stored, mark] : storedAndFirstMark) {
        eject();
        run("world leave");
        start({{"Range", stored}});
        look(0.1F);
        EXPECT_EQ(marks(16, 19).begin()->first, mark) << stored;
    }
}

TEST_F(CompassTest, NamesOfWaypointsStandBelowEachOtherWhereTheyWouldOverlap) {
    start({}, {{"alpha", 180},
               {"beta", 180},
               {"gamma", 190.4},
               {"lone", 214},
               {"touching", 241},
               {"§cHöhle§r", 100.6},
               {"behind", 340}});
    look(-20);
    const struct {
        const char* text;
        float x;
        float y;
    } rows[] = {
        {"§CHöHLE§R", 320 - 59, 36}, {"ALPHA", 320 + 20, 36}, {"BETA", 320 + 20, 41},
        {"GAMMA", 320 + 30, 46},     {"LONE", 320 + 54, 36},  {"TOUCHING", 320 + 81, 36},
    };
    std::vector<std::string> names;
    for (const Label& found : labels()) {
        if (found.y > 30) {
            names.push_back(found.text);
        }
    }
    ASSERT_EQ(names.size(), std::size(rows)) << "all but the one behind";
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], rows[i].text) << "from the left to the right";
        const Label found = label(names[i]);
        EXPECT_EQ(found.y, rows[i].y) << names[i];
        if (i > 0) {
            EXPECT_EQ(found.x, rows[i].x) << names[i];
        }
    }
    EXPECT_FLOAT_EQ(label("ALPHA").alpha, 0.5F);
    EXPECT_FLOAT_EQ(label("TOUCHING").alpha, 0.5F * 9 / 22.5F);

    run("chat .wp remove alpha");
    run("chat .wp add here 0.5 100 0.5");
    look(-20);
    EXPECT_EQ(label("BETA").y, 36) << "one less above it";
    EXPECT_EQ(label("HERE").x, label("BETA").x) << "no way to it, so it is anywhere";
    run("run 6");
    look(-20);
    auto& state = sandbox::game().player()->state;
    state.position.x -= 100;
    run("run 1 1");
    const float onTheWay = label("LONE").x;
    state.previousPosition = state.position;
    run("run 1 1");
    EXPECT_TRUE(label("LONE").x < onTheWay && onTheWay < 320 + 54) << "as seen from where he is drawn";
    run("dimension 1");
    look(-20);
    EXPECT_THAT(row(36), IsEmpty());
    run("dimension 0");
    look(-20);
    EXPECT_THAT(row(36), Contains("LONE"));
}

TEST_F(CompassTest, ItIsThereInPlayAlone) {
    start({{"Show Waypoints", false}}, {{"alpha", 200}});
    look(0);
    EXPECT_THAT(row(25), ElementsAre("180"));
    EXPECT_THAT(row(36), IsEmpty());
    run("screen inventory_screen");
    look(0);
    EXPECT_THAT(clientOps(), IsEmpty());
    run("screen close");
    auto& player = *sandbox::game().player();
    for (const float yaw : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        player.rotation.yaw = yaw;
        run("run 1 1");
        EXPECT_THAT(clientOps(), IsEmpty()) << yaw;
    }
    player.rotation.yaw = 0;
    run("run 1 1");
    EXPECT_THAT(row(25), ElementsAre("180"));
}

TEST_F(CompassTest, NoWaypointHurts) {
    std::vector<std::pair<std::string, double>> names;
    for (int i = 0; i < 10000; ++i) {
        names.emplace_back("number " + std::to_string(i), i % 360);
    }
    start({{"Range", 180}}, names);
    look(0);
    std::size_t count = 0;
    for (const Label& found : labels()) {
        EXPECT_LT(found.y, 360) << "below the window nothing is drawn";
        count += found.y > 30 ? 1 : 0;
    }
    EXPECT_GT(count, 30U);
    EXPECT_LT(count, 3000U);

    play("chat .wp removeall\nchat .wp add \xFF\xFE\xC2 1e30 0 0.5\nchat .wp add border -3e7 0 0.5");
    look(0);
    EXPECT_EQ(label("BORDER").x, 320 + 90);
    EXPECT_EQ(row(36).size(), 2U);
    auto& state = sandbox::game().player()->state;
    const ActorState before = state;
    state.position.x = state.previousPosition.x = std::numeric_limits<float>::quiet_NaN();
    run("run 1 1");
    EXPECT_THAT(row(36), IsEmpty());
    state = before;
}

} // namespace
} // namespace velmor::test
