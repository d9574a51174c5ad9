#include "sandbox/present/PngFile.h"
#include "tests/client/ClientFixture.h"

#include <algorithm>

namespace velmor::test {
namespace {

using nlohmann::json;

/// Modules about what the player looks at, and the crosshair that he does it by.
class AimModulesTest : public ClientTest {
protected:
    void putImage(const std::string& folder, const std::string& name) {
        std::filesystem::create_directories(root() / "Images" / folder);
        sandbox::Image image{8, 8};
        std::fill(image.pixels.begin(), image.pixels.end(), std::uint8_t{255});
        std::string error;
        ASSERT_TRUE(sandbox::writePng(root() / "Images" / folder / name, image, error)) << error;
    }
    /// The batches of a new frame with `texture` in their texture's name.
    std::vector<json> batches(const char* list, const std::string& texture) {
        run("run 1");
        std::vector<json> found;
        const json frame = run("query frame");
        for (const json& op : frame.at(list)) {
            const bool isOurs = op.at("op") == "batch" && op.at("by") == "client";
            if (isOurs &&
                (op.at("texture").is_null() ? texture.empty()
                                            : op.at("texture").get<std::string>().find(texture) != std::string::npos)) {
                found.push_back(op);
            }
        }
        return found;
    }
    bool gameDrawsCrosshair() { return nextView().at("crosshair"); }
};

json colorOf(const json& vertex) {
    return {vertex.at(3), vertex.at(4), vertex.at(5), vertex.at(6)};
}

TEST_F(AimModulesTest, ACrosshairOfOnesOwnStandsInTheMiddle) {
    putImage("Crosshair", "crosshair.png");
    start({{"CustomCrosshair", {{"keybind", 67}, {"Hit helper", true}}}});
    EXPECT_TRUE(gameDrawsCrosshair());
    play("aim none\nkey 67 tap\nrun 1");
    EXPECT_FALSE(gameDrawsCrosshair());
    const auto drawn = batches("ops", "crosshair.png");
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn.front().at("inverts"), true);
    const json& vertices = drawn.front().at("vertices");
    ASSERT_EQ(vertices.size(), 6U);
    EXPECT_EQ(vertices.at(0).at(0), 640.0 / 2 - 8);
    EXPECT_EQ(vertices.at(4).at(1), 360.0 / 2 + 8);
    EXPECT_EQ(colorOf(vertices.at(0)), (json{1.0, 1.0, 1.0, 1.0}));
    play("spawn zombie 2 75 5\naim actor 2");
    EXPECT_EQ(colorOf(batches("ops", "crosshair.png").front().at("vertices").at(0)), (json{1.0, 0.0, 0.0, 1.0}));
    // Taken away while it is on, the game's own takes its place.
    std::filesystem::remove(root() / "Images" / "Crosshair" / "crosshair.png");
    play("aim none\nrun 90");
    EXPECT_TRUE(gameDrawsCrosshair());
    run("aim actor 2");
    const auto tinted = batches("ops", "cross_hair");
    ASSERT_EQ(tinted.size(), 1U);
    EXPECT_EQ(colorOf(tinted.front().at("vertices").at(0)), (json{1.0, 0.0, 0.0, 1.0}));
    eject();
    EXPECT_TRUE(gameDrawsCrosshair());
    EXPECT_EQ(codeState().at("text"), true);
}

TEST_F(AimModulesTest, InThirdPersonThereIsOneIfItIsWanted) {
    putImage("Crosshair", "crosshair.png");
    start({{"CustomCrosshair", {{"keybind", 67}, {"Third person crosshair", true}, {"Custom color", true}}},
           {"Freelook", {{"keybind", 70}, {"Hold", false}}}});
    play("set options.3 1\nrun 1");
    EXPECT_FALSE(gameDrawsCrosshair()) << "the game itself has none there";
    play("key 67 tap\nrun 2");
    EXPECT_TRUE(isChanged("thirdPersonCrosshairCode"));
    const auto drawn = batches("ops", "crosshair.png");
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_FALSE(drawn.front().contains("inverts"));
    EXPECT_EQ(colorOf(drawn.front().at("vertices").at(0)), (json{1.0, 1.0, 1.0, 0.5}));
    play("key 67 tap\nset options.3 0\nkey 70 tap\nrun 2");
    EXPECT_FALSE(isChanged("thirdPersonCrosshairCode"));
    EXPECT_FALSE(gameDrawsCrosshair()) << "the game is in third person for Freelook";
    play("key 70 tap\nkey 114 tap\nrun 2");
    EXPECT_FALSE(gameDrawsCrosshair()) << "under the overlay";
}

TEST_F(AimModulesTest, ImagesThatAreNoneAreToldOf) {
    std::filesystem::create_directories(root() / "Images" / "Crosshair" / "folder.png");
    for (const std::string& name : {std::string("../../logs.txt"), std::string("folder.png"), std::string(5000, 'x')}) {
        start({{"CustomCrosshair", on({{"image", name}})}, {"BlockOverlay", on({{"image", name}})}});
        EXPECT_TRUE(gameDrawsCrosshair()) << name.substr(0, 20);
        run("chat .config save");
        EXPECT_EQ(config().at("CustomCrosshair").at("enabled"), false);
        EXPECT_EQ(config().at("BlockOverlay").at("enabled"), false);
        EXPECT_EQ(config().at("BlockOverlay").at("image"), name) << "what the player had stays";
        eject();
        run("world leave");
    }
}

TEST_F(AimModulesTest, TheAimedBlockIsCoveredAndOutlined) {
    start({{"BlockOutline", {{"keybind", 66}, {"Outline size", 0.125}}}});
    play("aim block 3 70 8 1\nrun 1");
    EXPECT_TRUE(view().at("blockOutline").get<bool>());
    play("key 66 tap\nrun 1");
    const auto drawn = batches("world", "");
    EXPECT_FALSE(view().at("blockOutline").get<bool>()) << "the game draws no lines of its own";
    ASSERT_EQ(drawn.size(), 1U);
    const json& vertices = drawn.front().at("vertices");
    EXPECT_EQ(vertices.size(), 6U * 6 + 12 * 6 * 6);
    const json camera = view().at("cameraPosition");
    float lowest = 1e9F;
    float highest = -1e9F;
    for (const json& vertex : vertices) {
        lowest = std::min(lowest, vertex.at(1).get<float>() + camera.at(1).get<float>());
        highest = std::max(highest, vertex.at(1).get<float>() + camera.at(1).get<float>());
    }
    EXPECT_NEAR(lowest, 69.99, 1e-3);
    EXPECT_NEAR(highest, 71.01, 1e-3);
    EXPECT_NEAR(vertices.at(0).at(0).get<float>() + camera.at(0).get<float>(), 3.125, 1e-3) << "the face keeps clear";
    run("aim none");
    EXPECT_TRUE(batches("world", "").empty());
    writeConfig({{"BlockOutline", on({{"Outline", false}, {"Overlay", false}})}});
    play("chat .config load default\naim block 3 70 8 1\nrun 1");
    EXPECT_TRUE(batches("world", "").empty());
    EXPECT_FALSE(view().at("blockOutline").get<bool>());
    eject();
    EXPECT_TRUE(nextView().at("blockOutline").get<bool>());
}

TEST_F(AimModulesTest, APictureLiesOnTheAimedBlock) {
    putImage("BlockOverlay", "mine.png");
    start({{"BlockOverlay", {{"keybind", 66}, {"image", "mine.png"}}}});
    play("aim block 3 70 8 1\nkey 66 tap\nrun 1");
    auto drawn = batches("world", "mine.png");
    ASSERT_EQ(drawn.size(), 1U);
    ASSERT_EQ(drawn.front().at("vertices").size(), 6U);
    const json camera = view().at("cameraPosition");
    for (const json& vertex : drawn.front().at("vertices")) {
        EXPECT_NEAR(vertex.at(1).get<float>() + camera.at(1).get<float>(), 71.007, 1e-3) << "on its top";
    }
    putImage("BlockOverlay", "other.png");
    play("chat .setoverlay other.png\nrun 1");
    EXPECT_EQ(batches("world", "other.png").size(), 1U);
    run("aim none");
    EXPECT_TRUE(batches("world", ".png").empty());
    play("aim block 3 70 8 1\nworld leave\nrun 2\nworld enter\nrun 2");
    eject();
    EXPECT_TRUE(batches("world", ".png").empty());
}

} // namespace
} // namespace velmor::test
