#include "tests/client/MenuFixture.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::ElementsAreArray;

const json black{{"red", 0}, {"green", 0}, {"blue", 0}, {"alpha", 1}};
const json red{{"red", 1}, {"green", 0}, {"blue", 0}, {"alpha", 1}};

/// Elements that show what is pressed: red where it is, black elsewhere, at once unless a test wants it otherwise.
class InputDisplaysTest : public MenuTest {
protected:
    void show(const char* module, json settings = json::object()) {
        settings.update({{"X", 0}, {"Animation", settings.value("Animation", false)}, {"Pressed", red}});
        settings.update({{"Unpressed", black}, {"Background", black}, {"Stick pressed", red}});
        start({{module, on(settings)}});
    }
    void load(const char* module, const json& settings) {
        eject();
        show(module, settings);
    }
    std::vector<json> batches() {
        std::vector<json> found = clientOps();
        std::erase_if(found, [](const json& op) { return op.at("op") != "batch"; });
        return found;
    }
    static std::string rounded(double number) { return json(std::round(number * 100) / 100).dump(); }
    /// The box around some vertices, such as "22.0,0.0 20.0x20.0": corner and extent.
    static std::string boxAround(const json& vertices, double top = 0) {
        double low[]{1e9, 1e9};
        double high[]{-1e9, -1e9};
        for (const json& vertex : vertices) {
            for (int axis = 0; axis < 2; ++axis) {
                low[axis] = std::min(low[axis], vertex.at(axis).get<double>());
                high[axis] = std::max(high[axis], vertex.at(axis).get<double>());
            }
        }
        return rounded(low[0]) + "," + rounded(low[1] - top) + " " + rounded(high[0] - low[0]) + "x" +
               rounded(high[1] - low[1]);
    }
    /// How red the n-th key is.
    double redness(std::size_t key) { return batches().at(key).at("vertices").at(0).at(3); }
    double rednessAfter(const std::string& script) {
        play(script);
        return redness(0);
    }
};

TEST_F(InputDisplaysTest, KeysStandInACross) {
    const struct {
        json settings;
        double height;
        std::vector<std::string> below;
    } rows[] = {
        {json::object(), 81, {"0.0,44.0 64.0x15.0", "0.0,62.0 31.0x20.0", "33.0,62.0 31.0x20.0"}},
        {{{"Jump", false}}, 64, {"0.0,45.0 31.0x20.0", "33.0,45.0 31.0x20.0"}},
        {{{"Mouse", false}}, 59, {"0.0,44.0 64.0x15.0"}},
    };
    show("Keystrokes");
    for (const auto& row : rows) {
        json settings = row.settings;
        settings["Y"] = 500;
        load("Keystrokes", settings);
        // Below the window, so its own height tells where it is.
        const double top = 360 - row.height;
        std::vector<std::string> boxes;
        for (const json& op : batches()) {
            boxes.push_back(boxAround(op.at("vertices"), top));
        }
        std::vector<std::string> expected{"22.0,0.0 20.0x20.0", "0.0,22.0 20.0x20.0", "22.0,22.0 20.0x20.0",
                                          "44.0,22.0 20.0x20.0"};
        expected.insert(expected.end(), row.below.begin(), row.below.end());
        EXPECT_THAT(boxes, ElementsAreArray(expected)) << row.settings;
    }
}

TEST_F(InputDisplaysTest, AColourFadesAndNeverLeavesItsRange) {
    show("Keystrokes", {{"Animation", true}});
    // An element knows the length of the frame before.
    EXPECT_EQ(rednessAfter("run 2 100"), 0) << "since it was switched on";
    EXPECT_NEAR(rednessAfter("key 87 down\nrun 1 100"), 0.6, 1e-5);
    EXPECT_NEAR(rednessAfter("run 1 100"), 0.84, 1e-5);
    EXPECT_EQ(rednessAfter("run 6 100\nrun 1 1000"), 1) << "near enough is there";
    EXPECT_EQ(rednessAfter("key 87 up\nrun 1 1000"), 0) << "five times as far as it should";
    EXPECT_EQ(rednessAfter("run 1 1000"), 1) << "and back beyond";
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_THAT(rednessAfter("run 1 1000"), testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
    EXPECT_EQ(rednessAfter("key 87 down\nrun 110 100"), 1) << "it swung out further than a number can say";
    EXPECT_EQ(redness(1), 0);
}

TEST_F(InputDisplaysTest, AKeyIsCalledWhatTheGameHasItBoundTo) {
    const struct {
        const char* mode;
        const char* bound;
        const char* label;
        const char* press;
    } rows[] = {
        {"1", "keyboard.key.forward [87]", "W", "key 87 down"},
        {"1", "keyboard.key.forward [38,87]", "UP", "key 38 down"},
        {"1", "keyboard.key.forward [-98]", "Mouse Right", "mouse down 2"},
        {"1", "keyboard.key.forward []", "", nullptr},
        {"1", "keyboard.key.forward [0]", "", nullptr},
        {"1", "keyboard.key.forward [2147483647]", "Unknown", nullptr},
        {"1", "keyboard.key.forward [-2147483648]", "Unknown", nullptr},
        // Taken for key codes, these would be a trigger and the left mouse button.
        {"1", "keyboard.key.forward [-52]", "Unknown", nullptr},
        {"4", "gamepad.key.forward [-99]", "Controller Trigger Right", "pad trigger 1 1"},
        {"4", "gamepad.key.forward [0]", "Controller A", "pad button 0 down"},
        {"4", "gamepad.key.forward [137]", "Unknown", nullptr},
        {"4", "gamepad.key.forward [-101]", "Unknown", nullptr},
    };
    show("Keystrokes", {{"Mouse", false}});
    play("pad trigger 0 1\nmouse down 1\nkey 87 down\nkey 87 up");
    for (const auto& row : rows) {
        play(std::string("set input.mode ") + row.mode + "\nset " + row.bound + "\nrun 1");
        EXPECT_EQ(clientTexts().front(), row.label) << row.bound;
        EXPECT_EQ(redness(0), 0) << row.bound;
        if (row.press != nullptr) {
            EXPECT_EQ(rednessAfter(std::string(row.press) + "\nrun 1"), 1) << row.bound;
        }
    }
}

TEST_F(InputDisplaysTest, ClicksAreCountedUnderTheirButton) {
    show("Keystrokes", {{"Y", 0}, {"Right CPS", false}});
    play("mouse click 1\nmouse click 1\nmouse click 1\nmouse click 2\nrun 1");
    const auto place = [&](const char* text) {
        const auto box = boxOf(text);
        return box ? json{box->x0, box->y0} : json();
    };
    EXPECT_EQ(place("LMB"), json({6.5, 61}));
    EXPECT_EQ(place("3"), json({12.5, 72}));
    EXPECT_EQ(place("RMB"), json({39.5, 64}));
    EXPECT_FALSE(shows("1"));
}

TEST_F(InputDisplaysTest, EachLayoutHasItsPlacesAndNames) {
    const std::string generic = "LT LS LS RT RS RS A B X Y ";
    const struct {
        int layout;
        std::string labels;
        std::vector<std::pair<const char*, const char*>> places;
    } rows[] = {
        {0,
         generic,
         {{"trigger 0", "5.0,0.0 20.0x13.0"},
          {"trigger 1", "45.0,0.0 20.0x13.0"},
          {"button 10", "5.0,15.0 20.0x13.0"},
          {"button 11", "45.0,15.0 20.0x13.0"},
          {"button 8", "0.0,30.0 30.0x30.0"},
          {"button 9", "40.0,65.0 30.0x30.0"},
          {"button 4", "11.25,65.0 7.5x15.0"},
          {"button 7", "15.0,76.25 15.0x7.5"},
          {"button 0", "49.5,51.5 12.0x12.0"},
          {"button 1", "60.5,40.5 12.0x12.0"},
          {"button 2", "38.5,40.5 12.0x12.0"},
          {"button 3", "49.5,30.5 12.0x12.0"}}},
        {1, generic, {}},
        {2,
         "L2 L1 L3 R2 R1 R3 ",
         {{"button 8", "0.0,65.0 30.0x30.0"},
          {"button 4", "11.25,30.0 7.5x15.0"},
          {"button 0", "49.5,51.5 12.0x12.0"}}},
        {3, "ZL L L ZR R R A B X Y ", {{"button 0", "60.5,40.5 12.0x12.0"}, {"button 3", "38.5,40.5 12.0x12.0"}}},
    };
    show("ConDisplay");
    for (const auto& row : rows) {
        load("ConDisplay", {{"Y", 0}, {"Button layout", row.layout}});
        std::string labels;
        for (const std::string& text : clientTexts()) {
            labels += text + ' ';
        }
        EXPECT_EQ(labels, row.labels);
        EXPECT_EQ(batches().size(), row.layout == 2 ? 2 : 1) << "a triangle is drawn in lines";
        for (const auto& [input, box] : row.places) {
            const bool isTrigger = std::string(input).starts_with('t');
            play(std::string("pad ") + input + (isTrigger ? " 1" : " down") + "\nrun 1");
            json lit = batches().front().at("vertices");
            std::erase_if(lit.get_ref<json::array_t&>(),
                          [](const json& vertex) { return vertex.at(3) != 1 || vertex.at(4) != 0; });
            EXPECT_EQ(boxAround(lit), box) << row.layout << " " << input;
            play(std::string("pad ") + input + (isTrigger ? " 0" : " up"));
        }
    }
}

TEST_F(InputDisplaysTest, ASticksKnobStaysOnIt) {
    show("ConDisplay", {{"Y", 0}});
    const struct {
        const char* place;
        double middle[2];
    } rows[] = {{"0 0", {15, 45}}, {"0 1", {15, 37.5}}, {"0.5 -0.5", {18.75, 48.75}}, {"-1 -1", {9.697, 50.303}}};
    for (const auto& row : rows) {
        play(std::string("pad stick 0 ") + row.place + "\nrun 1");
        const json vertices = batches().front().at("vertices");
        EXPECT_TRUE(std::any_of(vertices.begin(), vertices.end(), [&](const json& vertex) {
            const auto distance = [&](int axis) { return std::abs(vertex.at(axis).get<double>() - row.middle[axis]); };
            return distance(0) < 0.001 && distance(1) < 0.001 && vertex.at(3) == 0;
        })) << row.place;
    }
}

} // namespace
} // namespace velmor::test
