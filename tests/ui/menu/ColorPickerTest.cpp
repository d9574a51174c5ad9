#include "ui/menu/ColorPicker.h"

#include "modules/Setting.h"
#include "tests/ui/menu/OpenMenu.h"

#include <array>
#include <gmock/gmock.h>
#include <limits>

namespace velmor {

namespace {

class ColorPickerTest : public OpenMenu {
protected:
    ColorPickerTest() { open({1, 0, 0, 1}); }

    void open(const Color& color) {
        lamp->light = color;
        openColorPicker(std::get<ColorField>(lamp->getSetting("Light")->field));
        frame();
    }
    static float down(float fraction) {
        const float top = menuWindow.sectionY + 5.5F;
        return top + (menuWindow.panelBottom() - 5 - top) * fraction;
    }
    static float fieldRight() { return menuWindow.sectionX + 5 + menuWindow.sectionW - 100; }
    static Vec2 inField(float saturation, float value) {
        return {menuWindow.sectionX + 5 + (menuWindow.sectionW - 100) * saturation, down(1 - value)};
    }
    static Vec2 onHue(float hue) { return {fieldRight() + 7.5F, down(hue)}; }
    static Vec2 onAlpha(float alpha) { return {fieldRight() + 17.5F, down(1 - alpha)}; }

    void expectLight(const Color& wanted) const {
        const Color& found = lamp->light;
        const std::array differences{found.r - wanted.r, found.g - wanted.g, found.b - wanted.b, found.a - wanted.a};
        EXPECT_THAT(differences, testing::Each(testing::FloatNear(0, 0.005F)));
    }
};

TEST_F(ColorPickerTest, EachPartIsDraggedAloneUntilTheRelease) {
    press(inField(0.5F, 0.5F));
    expectLight({0.5F, 0.25F, 0.25F, 1});
    moveTo(onHue(0.5F));
    expectLight({0.5F, 0, 0, 1});
    moveTo({9999, -9999});
    expectLight({1, 0, 0, 1});
    moveTo({-9999, 9999});
    expectLight({0, 0, 0, 1});
    moveTo(inField(1, 1));
    release();
    press(onHue(0.01F));
    moveTo({0, down(1 / 3.0F)});
    expectLight({0, 1, 0, 1});
    release();
    press(onAlpha(0.9F));
    moveTo({inField(0, 0).x, down(0.75F)});
    release();
    moveTo(inField(0, 0));
    expectLight({0, 1, 0, 0.25F});
}

TEST_F(ColorPickerTest, ADragBeginsWithAPressOnThePart) {
    const Color red{1, 0, 0, 1};
    press({fieldRight() + 2.5F, down(0.5F)});
    moveTo(onHue(0.5F));
    moveTo(inField(0.5F, 0.5F));
    EXPECT_EQ(lamp->light, red) << "pressed between the parts";
    release();

    button(true);
    button(false);
    moveTo(onAlpha(0.5F));
    moveTo(onAlpha(0.1F));
    expectLight({1, 0, 0, 0.5F});

    press(onAlpha(0.5F));
    button(false);
    press({fieldRight() + 50, down(0.5F)});
    moveTo(onAlpha(1));
    expectLight({1, 0, 0, 0.5F});
    release();

    press(onAlpha(0.5F));
    menu->setEnabled(false);
    button(false);
    button(true);
    clearClicks();
    menu->setEnabled(true);
    moveTo(onAlpha(1));
    expectLight({1, 0, 0, 0.5F});
    release();

    press(onAlpha(0.5F));
    showPage(MenuPage::Configs);
    frame();
    showPage(MenuPage::ColorPicker);
    moveTo(onAlpha(1));
    expectLight({1, 0, 0, 0.5F});
}

TEST_F(ColorPickerTest, BlackAndGreyKeepTheHue) {
    open({0, 0, 1, 1});
    for (const Vec2 place : {inField(0.7F, 0), inField(0, 0.7F), inField(0, 0)}) {
        press(inField(0.5F, 0.5F));
        moveTo(place);
        release();
        EXPECT_EQ(lamp->light.r, lamp->light.b);
        press(inField(0.5F, 0.5F));
        moveTo(inField(1, 1));
        expectLight({0, 0, 1, 1});
        release();
    }
    lamp->light = {0, 0.5F, 0, 1};
    frame();
    press(inField(0.5F, 0.5F));
    moveTo(inField(1, 1));
    expectLight({0, 1, 0, 1});
}

TEST_F(ColorPickerTest, SaveKeepsAndCancelGivesBack) {
    const Color before{0.1F, 0.2F, 0.3F, 0.4F};
    for (const bool cancel : {false, true}) {
        open(before);
        click(inField(1, 1));
        click(onAlpha(1));
        const Color chosen = lamp->light;
        ASSERT_NE(chosen, before);
        click(findText(cancel ? "Cancel" : "Save").value());
        EXPECT_EQ(lamp->light, cancel ? before : chosen);
        EXPECT_EQ(menuPage, MenuPage::Settings);
    }
}

TEST_F(ColorPickerTest, TellsTheChannels) {
    open({1, 0.5F, 0, 0.255F});
    EXPECT_TRUE(findText("Red: 256\nGreen: 128\nBlue: 0\nAlpha: 25.5%"));
    const float huge = std::numeric_limits<float>::infinity();
    open({huge, -huge, std::nanf(""), huge});
    EXPECT_TRUE(findText("Red: 256\nGreen: 0\nBlue: 0\nAlpha: 100.0%"));
    expectTidy();
}

TEST_F(ColorPickerTest, APageWithoutRoomBreaksNothing) {
    for (const Vec2 size : {Vec2{160, 500}, Vec2{500, 60}}) {
        game.gui.guiSize = size;
        frame();
        click({menuWindow.sectionX, menuWindow.sectionY});
        expectTidy();
    }
    game.gui.guiSize = {};
    press({0, 0});
    EXPECT_TRUE(std::isfinite(lamp->light.r));
}

} // namespace
} // namespace velmor
