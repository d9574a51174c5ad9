#include "sandbox/present/Presenter.h"
#include "sandbox/present/PngFile.h"
#include "sandbox/world/Camera.h"
#include "tests/support/TempFolder.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

namespace sandbox {
namespace {

using Rgb = std::array<int, 3>;

constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};
constexpr Rgb skyPixel{0, 0, 51};

class PresenterTest : public testing::Test {
protected:
    PresenterTest() {
        std::string error;
        presenter_ = Presenter::offscreen(FontMode::Real, error);
        EXPECT_NE(presenter_, nullptr) << error;
        list_.windowSize = {100, 60};
        list_.guiSize = {50, 30};
        list_.clearColor = {0, 0, 0.2F, 1};
    }
    void SetUp() override { ASSERT_NE(presenter_, nullptr); }

    /// Draws the list and reads the picture back.
    Image shot() {
        std::string error;
        const auto path = folder_ / "shot.png";
        EXPECT_TRUE(presenter_->writePng(list_, path, error)) << error;
        const auto image = readPng(path);
        EXPECT_TRUE(image);
        return image ? *image : Image{};
    }

    static Rgb pixel(const Image& image, int x, int y) {
        const std::uint8_t* at = image.at(x, y);
        return {at[0], at[1], at[2]};
    }

    static BatchOp quad(Vec2 from, Vec2 to, Color color, float z = 0) {
        return {1,
                "fill",
                {},
                {{from.x, from.y, z, color, 0, 0},
                 {from.x, to.y, z, color, 0, 1},
                 {to.x, to.y, z, color, 1, 1},
                 {to.x, from.y, z, color, 1, 0}}};
    }

    static ImageOp whole(std::string path, Vec2 position) {
        return {std::move(path), position, {10, 10}, {0, 0}, {1, 1}, {1, 1, 1, 1}, 1};
    }

    void draw(std::variant<TextOp, BatchOp, ImageOp, ItemOp> op, std::optional<Matrix4> matrix = {}) {
        list_.ops.push_back({std::move(op), matrix, DrawnBy::Client});
    }

    velmor::test::TempFolder folder_;
    std::unique_ptr<Presenter> presenter_;
    DrawList list_;
};

TEST_F(PresenterTest, DrawsOperationsInOrderAndInTheirMatrix) {
    draw(quad({20, 10}, {30, 20}, red));
    draw(quad({25, 10}, {30, 20}, {0, 1, 0, 0.5F}));
    draw(quad({0, 0}, {5, 5}, blue), multiply(translation({40, 20, 0}), scaling({2, 1, 1})));
    const Image image = shot();
    ASSERT_EQ(image.width, 100);
    ASSERT_EQ(image.height, 60);
    EXPECT_EQ(pixel(image, 5, 5), skyPixel);
    EXPECT_EQ(pixel(image, 40, 20), (Rgb{255, 0, 0})) << "top left corner";
    EXPECT_EQ(pixel(image, 39, 20), skyPixel);
    EXPECT_NEAR(pixel(image, 55, 30)[0], 127, 1) << "blended";
    EXPECT_EQ(pixel(image, 99, 49), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixel(image, 99, 50), skyPixel);
}

TEST_F(PresenterTest, ShowsPicturesFromFilesFromMemoryAndPlaceholders) {
    Image file{2, 1};
    file.pixels = {255, 255, 0, 255, 0, 255, 255, 255};
    std::string error;
    ASSERT_TRUE(writePng(folder_ / "file.png", file, error)) << error;
    std::ofstream(folder_ / "broken.png") << "\x89PNG\r\n\x1a\n and then nothing of the sort";
    auto memory = std::make_shared<Image>(1, 1);
    memory->pixels = {10, 20, 30, 255};
    presenter_->setTextureSource([&](const std::string& name) { return name == "memory" ? memory : nullptr; });

    draw(whole((folder_ / "file.png").string(), {0, 0}));
    draw(whole("memory", {20, 0}));
    draw(whole((folder_ / "broken.png").string(), {0, 10}));
    draw(whole((folder_ / "missing.png").string(), {10, 10}));
    BatchOp textured = quad({20, 10}, {30, 20}, {1, 1, 1, 1});
    textured.texture = (folder_ / "file.png").string();
    draw(textured);
    Image image = shot();
    EXPECT_EQ(pixel(image, 4, 10), (Rgb{255, 255, 0}));
    EXPECT_EQ(pixel(image, 16, 10), (Rgb{0, 255, 255}));
    EXPECT_EQ(pixel(image, 50, 10), (Rgb{10, 20, 30}));
    for (const int x : {4, 24}) {
        EXPECT_EQ(pixel(image, x, 24), (Rgb{248, 0, 248}));
        EXPECT_EQ(pixel(image, x + 10, 24), (Rgb{0, 0, 0}));
    }
    EXPECT_EQ(pixel(image, 44, 30), (Rgb{255, 255, 0}));

    file.pixels[0] = 0;
    ASSERT_TRUE(writePng(folder_ / "file.png", file, error)) << error;
    std::filesystem::last_write_time(folder_ / "file.png",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    image = shot();
    EXPECT_EQ(pixel(image, 4, 10), (Rgb{0, 255, 0})) << "written again";
}

TEST_F(PresenterTest, WorldHasDepthAndLightAndLiesUnderTheInterface) {
    list_.worldProjection = perspective(90, 100.0F / 60, 0.05F, 100);
    list_.brightness = 0.5F;
    list_.world.push_back({quad({-1, -1}, {1, 1}, red, -5), {}, DrawnBy::Game});
    list_.world.push_back({quad({-20, -20}, {20, 20}, green, -10), {}, DrawnBy::Game});
    draw(quad({0, 0}, {5, 5}, blue));
    const Image image = shot();
    EXPECT_EQ(pixel(image, 48, 30), (Rgb{128, 0, 0})) << "the nearer one, in half light";
    EXPECT_EQ(pixel(image, 20, 30), (Rgb{0, 128, 0}));
    EXPECT_EQ(pixel(image, 2, 2), (Rgb{0, 0, 255}));
}

TEST_F(PresenterTest, LinesOfTheWorldAreSeenByNightAndNothingBetweenThem) {
    list_.worldProjection = perspective(90, 100.0F / 60, 0.05F, 100);
    list_.brightness = 0;
    // From left to right through the upper half of the picture, and again through the lower one.
    BatchOp lines{4, "world_overlay_lines", {}, {}};
    constexpr float middleOfAPixel = 12.5F / 30 * 5;
    for (const float y : {middleOfAPixel, -middleOfAPixel}) {
        lines.vertices.push_back({-4, y, -5, {1, 0, 0, 0}});
        lines.vertices.push_back({-4, y, -5, red});
        lines.vertices.push_back({4, y, -5, red});
        lines.vertices.push_back({4, y, -5, {1, 0, 0, 0}});
    }
    list_.world.push_back({lines, {}, DrawnBy::Client});
    const Image image = shot();
    const auto redIn = [&](int column) {
        int count = 0;
        for (int y = 0; y < image.height; ++y) {
            count += pixel(image, column, y)[0] > 200 && pixel(image, column, y)[1] < 60 ? 1 : 0;
        }
        return count;
    };
    for (const int column : {30, 50, 70}) {
        EXPECT_EQ(redIn(column), 2) << column;
    }
}

TEST_F(PresenterTest, LeavesOutWhatIsNotFinite) {
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    constexpr float endless = std::numeric_limits<float>::infinity();
    draw(quad({none, 0}, {30, 20}, red));
    draw(quad({0, 0}, {endless, 20}, red));
    draw(quad({0, 0}, {50, 30}, {1, 0, 0, none}));
    draw(BatchOp{1, {}, std::string(5000, 'x'), {{}, {}, {}}});
    Matrix4 broken;
    broken.m[15] = 0;
    draw(quad({0, 0}, {50, 30}, red), broken);
    draw(ItemOp{std::string("\0\xff", 2), {0, 0}, endless, 1, true});
    draw(quad({40, 0}, {50, 30}, green));
    const Image image = shot();
    EXPECT_EQ(pixel(image, 20, 20), skyPixel);
    EXPECT_EQ(pixel(image, 90, 20), (Rgb{0, 255, 0})) << "what comes after is drawn";
    std::string error;
    for (const Vec2 size : {Vec2{0, 10}, Vec2{4097, 10}, Vec2{10, -3}, Vec2{none, 10}}) {
        list_.windowSize = size;
        EXPECT_FALSE(presenter_->writePng(list_, folder_ / "never.png", error));
    }
    list_.windowSize = {4096, 3};
    EXPECT_EQ(shot().width, 4096);
    EXPECT_FALSE(presenter_->writePng(list_, folder_ / "no such folder" / "shot.png", error));
}

} // namespace
} // namespace sandbox
