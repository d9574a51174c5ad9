#include "tests/client/ClientFixture.h"

#include <cmath>
#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The window is 640 units wide; a key of the keyboard switches what has it.
class ListsTest : public ClientTest {
protected:
    /// In a world with the list of modules at rest, itself not among them.
    void startList(json modules, json settings = json::object()) {
        settings.update({{"Visible", false}, {"enabled", true}});
        modules["Arraylist"] = settings;
        start(modules);
        run("run 500");
    }
    /// In a world with the key of the table of players held.
    void startTable(const json& settings, const json& players) {
        start({{"Tablist", settings}});
        setPlayers(players);
        play("key 9 down\nrun 1");
    }
    void setPlayers(const json& players) { run("set level.players " + players.dump()); }

    json textOp(const std::string& text) {
        for (const json& op : clientOps()) {
            if (op.value("text", "") == text) {
                return op;
            }
        }
        ADD_FAILURE() << "not written: " << text;
        return {{"x", 0}, {"y", 0}};
    }
    /// The top left corner of a text.
    Vec2 place(const std::string& text) {
        const json op = textOp(text);
        return {op.at("x").get<float>(), op.at("y").get<float>() + 1};
    }
    std::vector<json> batches(bool textured) {
        std::vector<json> ops = clientOps();
        std::erase_if(ops,
                      [&](const json& op) { return op.at("op") != "batch" || op["texture"].is_null() == textured; });
        return ops;
    }
    std::vector<std::string> drawnHeads() {
        std::vector<std::string> names;
        for (const json& batch : batches(true)) {
            names.push_back(batch.at("texture").get<std::string>().substr(6));
        }
        return names;
    }
    std::vector<int> headCounts() {
        const json all = view();
        return {all.at("headUploads"), all.at("headUnloads")};
    }
    std::size_t texturesLeft() { return run("query textures").at("textures").size(); }

    static std::string id(char digit) { return std::string(32, digit); }
    static json skin(int width, int height, std::size_t pixels) {
        std::string hex;
        for (std::size_t i = 0; i < pixels * 4; ++i) {
            hex += "7f";
        }
        return {{"size", {width, height}}, {"pixels", hex}};
    }
};

TEST_F(ListsTest, TheWidestRowIsOnTopAndTellsItsKey) {
    startList({{"LowFire", on()},
               {"Nametag", on()},
               {"Twerk", on({{"keybind", 75}})},
               {"LowBob", on({{"keybind", -99}})},
               {"NoRender", on({{"keybind", -2147483648}})},
               {"NoFilter", on({{"keybind", 2147483647}})},
               {"AutoJump", on({{"keybind", -52}})},
               {"FogColor", on({{"keybind", -53}})},
               {"GlintColor", on({{"Visible", false}})},
               {"CPS", on()}});
    EXPECT_THAT(clientTexts(), testing::IsSupersetOf({"[CPS: 0 - 0]"})) << "elements have no row";
    std::vector<std::string> rows = clientTexts();
    std::erase(rows, "[CPS: 0 - 0]");
    EXPECT_THAT(rows, ElementsAre("AutoJump [Controller Trigger Left]", "LowBob [Mouse Left]", "FogColor [Unknown]",
                                  "NoFilter [Unknown]", "NoRender [Unknown]", "Twerk [K]", "LowFire", "Nametag"));
    EXPECT_NEAR(place("Nametag").x, 640 - 7 * 6 - 2, 0.01F);
    EXPECT_NEAR(place("Nametag").y, 7 * 12 + 1, 0.01F);

    // Six of the rows end in a step, those before one as wide in none.
    std::size_t triangles = 0;
    for (const json& batch : batches(false)) {
        triangles += batch.at("vertices").size() == 5 * 39 + 3 * 6 ? 1U : 0U;
    }
    EXPECT_EQ(triangles, 1U) << "all of them in one batch";
    const json color = textOp("Nametag").at("color");
    run("run 20");
    EXPECT_NE(textOp("Nametag").at("color"), color);

    writeConfig({{"Arraylist", on({{"Keybinds", false}, {"Saturation", 0.0}})}, {"Twerk", on({{"keybind", 75}})}});
    play("chat .config load default\nrun 400");
    EXPECT_EQ(textOp("Twerk").at("color"), json({1.0, 1.0, 1.0, 1.0}));
}

TEST_F(ListsTest, ARowSlidesInAndOut) {
    startList({{"LowFire", on()}, {"Twerk", {{"keybind", 75}}}, {"Nametag", {{"keybind", 75}}}}, {{"Keybinds", false}});
    play("key 75 tap\nrun 1");
    const float width = 7 * 6 + 2;
    EXPECT_EQ(place("Nametag").x, 640) << "there at once, and takes no room yet";
    EXPECT_NEAR(place("Twerk").y, 13, 0.01F);
    run("run 1");
    EXPECT_NEAR(place("Nametag").x, 640 - width * 0.04F, 0.01F);
    run("run 1");
    const float slide = width * (1 - 0.96F * 0.96F);
    EXPECT_NEAR(place("Nametag").x, 640 - slide, 0.01F);
    EXPECT_NEAR(place("Twerk").y, 13 + slide / width * 12, 0.01F) << "as much of its height as of its width";
    play("run 400\nkey 75 tap\nrun 1");
    EXPECT_NEAR(place("Nametag").x, 640 - width, 0.01F);
    run("run 1");
    EXPECT_NEAR(place("Nametag").x, 640 - width + (width + 1) * 0.04F, 0.01F);
    run("run 300");
    EXPECT_THAT(clientTexts(), ElementsAre("LowFire"));
}

TEST_F(ListsTest, AClickOnARowSwitchesItsModuleOnce) {
    startList({{"LowFire", on()}, {"Nametag", on()}, {"NoRender", on({{"keybind", 75}})}});
    const auto after = [&](const std::string& script) {
        play(script + "\nrun 300");
        return clientTexts();
    };
    const std::vector<std::string> both{"LowFire", "Nametag"};
    EXPECT_THAT(after("mouse 1270 30\nmouse down 1\nrun 2\nmouse up 1"), SizeIs(3)) << "the mouse is the play's";
    play("screen inventory_screen\nmouse 1270 12\nrun 1");
    EXPECT_NEAR(batches(false).at(0).at("vertices")[0][6].get<float>(), 0.8F * 0.3F, 1e-3F) << "hovered";
    EXPECT_EQ(after("mouse down 1\nrun 100"), both) << "however long it is held";
    EXPECT_EQ(after("mouse up 1\nmouse 900 12\nmouse click 1"), both) << "beside the rows";
    EXPECT_THAT(after("mouse 1270 12\nmouse click 1"), ElementsAre("Nametag")) << "quicker than a frame";
    EXPECT_EQ(config().at("LowFire").at("enabled"), true) << "as it was stored";
}

TEST_F(ListsTest, TheTableHasColumnsOfNames) {
    json players;
    for (int i = 50; i >= 0; --i) {
        players.push_back("P" + std::to_string(i / 10) + std::to_string(i % 10));
    }
    players.push_back("~" + std::string(9, 'x'));
    const json none = json::object();
    const struct {
        const char* what;
        json settings;
        std::size_t names;
        const char* text;
        Vec2 place;
    } rows[] = {
        // Ten letters make a column of 60, a line is 14 high; five columns are 5 * 65 wide.
        {"the first", none, 50, "P00", {320 - 162.5F + 2 + 30 - 9, 29}},
        {"the last", none, 50, "P49", {320 - 162.5F + 2 + 30 - 9 + 240, 29 + 9 * 14}},
        {"the title", none, 50, "50 online", {320 - 27, 8}},
        {"no title", {{"Player count", false}}, 50, "P01", {320 - 162.5F + 2 + 21, 8 + 14}},
        {"few", {{"Max columns", 3}, {"Max rows", 2}}, 6, "P05", {320 - 65 + 2 + 60 + 21, 29 + 2 * 14}},
        {"heads", {{"Display heads", true}}, 50, "P10", {320 - 192.5F + 2 + 60 + 21 + 16 + 14, 29}},
        // At 0.8 a column is 48 wide and a line 12 high, a head 10.
        {"another font", {{"Font", 1}}, 50, "P10", {320 - 132.5F + 2 + 48 + 24 - 7.2F, 2 + 6 + 18}},
        {"as large as it gets", {{"Max columns", 99}, {"Max rows", 99}}, 52, "P21", {320 - 97.5F + 2 + 60 + 21, 43}},
    };
    startTable(none, {"Ann"});
    for (const auto& row : rows) {
        writeConfig({{"Tablist", row.settings}});
        play("key 9 up\nchat .config load default");
        setPlayers(players);
        play("key 9 down\nrun 1 1001\nrun 1");
        const auto texts = clientTexts();
        EXPECT_EQ(texts.size(), row.names + (row.settings.value("Player count", true) ? 1 : 0)) << row.what;
        EXPECT_NEAR(place(row.text).x, row.place.x, 0.01F) << row.what;
        EXPECT_NEAR(place(row.text).y, row.place.y, 0.01F) << row.what;
        EXPECT_TRUE(std::is_sorted(texts.begin() + 1, texts.end())) << row.what;
    }
    setPlayers({"Ann"});
    run("run 1 500");
    EXPECT_GT(clientTexts().size(), 2U) << "once a second";
    run("run 1 600");
    EXPECT_THAT(clientTexts(), ElementsAre("1 online", "Ann"));
    play("world leave\nrun 1\nworld enter\nrun 1");
    EXPECT_THAT(clientTexts(), ElementsAre("1 online", "Player")) << "of the world that he is in";
    play("chat .config save\nrun 1");
    EXPECT_EQ(config().at("Tablist").at("enabled"), false);
    play("key 9 up\nrun 1");
    EXPECT_THAT(clientTexts(), IsEmpty());
}

TEST_F(ListsTest, AHeadIsUploadedOnceASkin) {
    const json heads{{"Display heads", true}};
    startTable(heads, {{{"name", "Ann"}, {"id", id('a')}}, {{"name", "Bob"}, {"id", id('b')}}});
    EXPECT_THAT(drawnHeads(), ElementsAre("Ann", "Bob"));
    play("run 100\nkey 9 up\nrun 5\nkey 9 down\nrun 100");
    EXPECT_THAT(headCounts(), ElementsAre(2, 0));
    // Of the face and of its hat, as two squares.
    const json square = batches(true).at(1);
    EXPECT_EQ(square.at("vertices").size(), 12U);
    EXPECT_EQ(square.at("vertices")[4], json({0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.125, 0.125}));
    EXPECT_EQ(square.at("vertices")[10], json({-0.75, -0.75, 0.0, 1.0, 1.0, 1.0, 1.0, 0.625, 0.125}));

    play("packet 93 playerId=\"" + id('b') + "\"\npacket 93 playerId=\"" + id('c') + "\"\nrun 3");
    EXPECT_THAT(headCounts(), ElementsAre(3, 1));
    play("world leave\nrun 3\nworld enter\nrun 1 1001\nrun 1");
    EXPECT_THAT(drawnHeads(), ElementsAre("Player"));

    writeConfig({{"Tablist", {{"Display heads", true}, {"Isometric heads", true}}}});
    play("key 9 up\nchat .config load default\nkey 9 down\nrun 1");
    const json cube = batches(true).at(0);
    // The corner that the three faces have in common is in the middle of the head, nearest to who looks.
    const json& m = cube.at("matrix");
    const Vec3 corner{-6, -6, 6};
    const auto moved = [&](std::size_t row) {
        return m[row].get<float>() * corner.x + m[4 + row].get<float>() * corner.y + m[8 + row].get<float>() * corner.z;
    };
    EXPECT_NEAR(moved(0), 0, 1e-3F);
    EXPECT_NEAR(moved(1), 0, 1e-3F);
    EXPECT_NEAR(moved(2), 0.6F * 6 * std::sqrt(3.0F), 1e-3F);
    EXPECT_EQ(cube.at("vertices").size(), 36U);
    eject();
    EXPECT_EQ(texturesLeft(), 0U) << "with the key let go or not";
}

TEST_F(ListsTest, BadPlayersAndSkinsLeaveAGap) {
    const json ann{{"name", "Ann"}, {"id", id('a')}};
    const auto bob = [&](const json& look) { return json{{"name", "Bob"}, {"id", id('b')}, {"skin", look}}; };
    const struct {
        const char* what;
        json players;
        std::size_t heads;
    } rows[] = {
        {"not there yet", {ann, bob(nullptr)}, 1},
        {"empty", {ann, bob(skin(0, 0, 0))}, 1},
        {"pixels without a size", {ann, bob(skin(0, 0, 4))}, 1},
        {"too few pixels", {ann, bob(skin(64, 64, 100))}, 1},
        {"too many", {ann, bob(skin(4, 4, 100))}, 1},
        {"large, with few pixels", {ann, bob(skin(4096, 4096, 1))}, 1},
        {"another size", {ann, bob(skin(16, 32, 512))}, 2},
        {"a pixel", {ann, bob(skin(1, 1, 1))}, 2},
        {"one name", {ann, {{"name", "Ann"}, {"id", id('c')}}}, 2},
        {"one player twice", {ann, ann}, 2},
        {"no name", {{{"name", ""}}}, 1},
        {"codes", {"§k§", "§a", "\n"}, 3},
        {"long", {std::string(2000, 'x'), ann}, 2},
        {"nobody", json::array(), 0},
    };
    startTable({{"Display heads", true}}, json::array());
    for (const auto& row : rows) {
        setPlayers(row.players);
        run("run 3 1001");
        EXPECT_THAT(drawnHeads(), SizeIs(row.heads)) << row.what;
        const auto before = headCounts();
        run("run 5");
        EXPECT_EQ(headCounts(), before) << row.what;
    }
    // He has left when his head would be uploaded.
    setPlayers({"Cid"});
    play("key 9 up\nrun 1 1001\nkey 9 down\nrun 1");
    setPlayers(json::array());
    play("packet 93 playerId=\"" + id('b') + "\"\nrun 2");
    json many;
    for (int i = 0; i < 1000; ++i) {
        many.push_back("P" + std::to_string(i));
    }
    for (int i = 0; i < 8; ++i) {
        setPlayers(many);
        run("run 1 1001");
        EXPECT_THAT(drawnHeads(), SizeIs(50));
        many.erase(many.begin(), many.begin() + 100);
    }
    EXPECT_LE(texturesLeft(), 306U) << "not everybody's whom he ever met";
    play("key 9 up\nrun 1");
    eject();
    EXPECT_EQ(texturesLeft(), 0U);
}

} // namespace
} // namespace velmor::test
