#include "ui/HudModule.h"
#include "modules/ModuleManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/HudPass.h"
#include "ui/TextModule.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuPage.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace velmor {
namespace {

class Box final : public HudModule {
public:
    static constexpr std::string_view className = "Box";
    Box() : HudModule(0, 0, "") {}
    std::string_view getName() const override { return "Box"; }
    void setDefaultPosition() override { placeFirst(Anchor::BottomRight, 30, 20); }
    void render() override { ++renders; }
    Vec2 getSize() const override { return size; }

    Vec2 size{20, 10};
    int renders{};
};

class Line final : public TextModule {
public:
    Line() : TextModule("", "label: ") {
        addSize();
        addBrackets();
    }
    std::string_view getName() const override { return "Line"; }

    std::string value{"abc"};

private:
    void appendValue(std::string& text) const override { text += value; }
};

class HudModuleTest : public UiFixture {
protected:
    void resize(Vec2 guiSize) { game.gui.guiSize = guiSize; }

    Box box;
};

TEST_F(HudModuleTest, EachCornerMeasuresFromItself) {
    struct Case {
        const char* name;
        Anchor anchor;
        Vec2 place;
    };
    for (const auto& [name, anchor, place] :
         {Case{"top left", Anchor::TopLeft, {30, 20}}, Case{"top right", Anchor::TopRight, {610, 20}},
          Case{"bottom left", Anchor::BottomLeft, {30, 340}}, Case{"bottom right", Anchor::BottomRight, {610, 340}}}) {
        box.anchor.currentIndex = static_cast<std::int32_t>(anchor);
        box.x = 30;
        box.y = 20;
        EXPECT_EQ(box.getPosition(), place) << name;
        EXPECT_EQ(HudModule::absoluteForAnchor(anchor, place), (Vec2{30, 20})) << name << ": its own inverse";
        box.clampToScreen();
        EXPECT_EQ((Vec2{box.x, box.y}), (Vec2{30, 20})) << name << ": it was in the window";
        EXPECT_TRUE(box.contains(place.x, place.y)) << name;
        EXPECT_FALSE(box.contains(place.x + 20, place.y) || box.contains(place.x, place.y + 10)) << name;
        EXPECT_FALSE(box.contains(place.x - 0.5F, place.y)) << name;
    }
}

TEST_F(HudModuleTest, AnElementStaysInTheWindowAndInItsCorner) {
    box.setDefaultPosition();
    EXPECT_EQ(box.getPosition(), (Vec2{610, 340}));
    resize({200, 100});
    box.clampToScreen();
    EXPECT_EQ(box.getPosition(), (Vec2{170, 80})) << "as far from its corner as before";
    resize({640, 360});
    box.setDefaultPosition();
    EXPECT_EQ(box.getPosition(), (Vec2{610, 340})) << "it was placed already";

    constexpr float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Anchor anchor;
        Vec2 offsets;
        Vec2 size;
        Vec2 place;
    };
    for (const auto& [name, anchor, offsets, size, place] : {
             Case{"beyond the left edge", Anchor::TopLeft, {-40, -40}, {20, 10}, {0, 0}},
             Case{"beyond the far edges", Anchor::TopLeft, {639, 359}, {20, 10}, {620, 350}},
             Case{"less than its width from the right", Anchor::TopRight, {10, 0}, {20, 10}, {620, 0}},
             Case{"larger than the window", Anchor::TopLeft, {5, 5}, {700, 400}, {-60, -40}},
             Case{"not a number", Anchor::TopLeft, {std::nanf(""), std::nanf("")}, {20, 10}, {0, 0}},
             Case{"not a number, from the right", Anchor::BottomRight, {std::nanf(""), 10}, {20, 10}, {0, 350}},
             Case{"at infinity", Anchor::TopLeft, {infinity, -infinity}, {20, 10}, {620, 0}},
         }) {
        box.anchor.currentIndex = static_cast<std::int32_t>(anchor);
        box.x = offsets.x;
        box.y = offsets.y;
        box.size = size;
        box.clampToScreen();
        EXPECT_EQ(box.getPosition(), place) << name;
    }
}

TEST_F(HudModuleTest, TheConfigHoldsPlaceAndAnchor) {
    box.setDefaultPosition();
    nlohmann::json config;
    box.save(config);
    Box other;
    config["Box"]["Y"] = nullptr;
    other.load(config);
    EXPECT_EQ((Vec2{other.x, other.y}), (Vec2{30, -1})) << "null is skipped";
    config["Box"].erase("X");
    config["Box"]["Y"] = 7;
    other.load(config);
    EXPECT_EQ((Vec2{other.x, other.y}), (Vec2{30, 7})) << "a missing key leaves the field as it is";
}

TEST_F(HudModuleTest, AConfigThatIsOfNoUseGivesThePlaceOfFirstUseBack) {
    moduleManager().initModules([](ModuleManager& manager) { manager.addModule<Box>(); });
    Box& shown = *moduleManager().getModule<Box>();
    placeHudElements();
    for (const char* const config : {R"({"Box":{"X":9,"Y":"low"}})", R"({"Box":{"X":9,"Anchor":"left"}})", "{}"}) {
        shown.load(nlohmann::json::parse(R"({"Box":{"X":100,"Y":50,"Anchor":1}})"));
        try {
            shown.load(nlohmann::json::parse(config));
        } catch (const nlohmann::json::exception&) {
        }
        placeHudElements();
        EXPECT_EQ(shown.getPosition(), (Vec2{610, 340})) << config;
    }
    moduleManager().removeAll();
    moduleManager().releaseRetired();
}

TEST_F(HudModuleTest, TheEditorOutlinesWhatHasASize) {
    box.x = 100;
    box.y = 50;
    for (const bool hovered : {false, true}) {
        game.game.cursorPosition = hovered ? Vec2{210, 110} : Vec2{0, 0};
        box.renderInEditor(true);
        EXPECT_EQ(takeVertices().at(0).color, hovered ? (Color{1, 0, 0, 1}) : (Color{1, 1, 1, 1}));
    }
    box.renderInEditor(false);
    box.size = {};
    box.renderInEditor(true);
    EXPECT_TRUE(takeBatches().empty());
    EXPECT_FALSE(box.contains(100, 50));
    EXPECT_EQ(box.renders, 4);
}

TEST_F(HudModuleTest, ElementsAreSeenInPlayAndInTheEditor) {
    moduleManager().initModules([](ModuleManager& manager) {
        manager.addModule<Box>();
        manager.addModule<ClickGuiMod>();
    });
    Box& shown = *moduleManager().getModule<Box>();
    placeHudElements();
    EXPECT_EQ(shown.getPosition(), (Vec2{610, 340}));
    for (const auto& [name, on, grabbed, menuOpen, page, drawn] :
         {std::tuple{"in play", true, true, false, MenuPage::Modules, true},
          {"in play but off", false, true, false, MenuPage::Modules, false},
          {"with the inventory open", true, false, false, MenuPage::HudEditor, false},
          {"in the menu", true, false, true, MenuPage::Settings, false},
          {"in the editor", true, false, true, MenuPage::HudEditor, true}}) {
        shown.enabled.set(on);
        moduleManager().getModule<ClickGuiMod>()->enabled.set(menuOpen);
        game.main.mouseGrabbed = grabbed;
        menuPage = page;
        shown.x = 5000;
        renderHudElements();
        EXPECT_EQ(shown.x, drawn ? 640 : 5000) << name << ": what is drawn comes back into the window";
    }
    menuPage = MenuPage::Modules;
    moduleManager().removeAll();
    moduleManager().releaseRetired();
}

TEST_F(HudModuleTest, ATextStandsInItsBackground) {
    Line line;
    line.x = 100;
    line.y = 50;
    constexpr float width = 6 * 12; // "[label: abc]"
    struct Case {
        const char* name;
        bool background, outline, round;
        float size;
        float pad, inset;
        std::size_t vertices;
    };
    for (const auto& [name, background, outline, round, size, pad, inset, vertices] : {
             Case{"bare", false, true, true, 2, 0, 0, 0},
             Case{"a box with an outline", true, true, false, 2, 16, 6, 5 * 6},
             Case{"a box", true, false, false, 1, 4, 1, 6},
         }) {
        line.background = background;
        line.outline = outline;
        line.roundCorners = round;
        line.size = size;
        EXPECT_EQ(line.getSize(), (Vec2{width * size + pad, 10 * size + pad})) << name;
        line.render();
        const DrawnText text = takeTexts().at(0);
        EXPECT_EQ(text.text, "[label: abc]");
        EXPECT_EQ(text.place, (Vec2{100 + inset, 50 + inset - 1})) << name;
        EXPECT_EQ(takeVertices().size(), vertices) << name;
    }
    line.value.clear();
    line.render();
    EXPECT_EQ(line.getSize(), (Vec2{4, 14})) << "an empty text, with its pad";
    EXPECT_TRUE(takeTexts().empty() && takeBatches().empty());
}

TEST_F(HudModuleTest, OneRainbowMovesWithEveryTextThatIsDrawn) {
    Line plain;
    Line colorful;
    colorful.rainbow = true;
    colorful.render();
    colorful.render();
    plain.render();
    colorful.render();
    const std::vector<DrawnText> texts = takeTexts();
    const float once = texts[1].color.r - texts[0].color.r;
    EXPECT_GT(once, 0.001F);
    EXPECT_NEAR(texts[3].color.r - texts[1].color.r, 2 * once, 1e-4F) << "the plain one has moved it too";
    EXPECT_EQ(texts[2].color, plain.color);
}

} // namespace
} // namespace velmor
