#include "ui/menu/settings/SettingsPage.h"

#include "core/base/Relaxed.h"
#include "tests/ui/menu/OpenMenu.h"

#include <functional>
#include <limits>

namespace velmor {
namespace {

// On the page in the stand-in's window: a place on a slider, and one on every switch.
constexpr float sliderAt(float fraction) {
    constexpr float left = 176 + 384 * 0.33F + 7;
    return left + fraction * (550 - left);
}
constexpr float switchX = 540;

/// A setting of each kind. Three are shown while it is lit.
class Gadget final : public Module {
public:
    static constexpr std::string_view className = "Gadget";

    Gadget() : Module(70, 0, "") {
        const auto whileLit = [this] { return lit; };
        shape.add("Round", 1).add("Secret", 3, alwaysFalse).add("Square", 5).add("Star", 9);
        addFloat("Size", "How large it is", &size, 0, 10, whileLit);
        addInt("Count", "", &count, -5, 5);
        addEnum("Shape", "", &shape, 0, whileLit);
        addBool("Lit", "", &lit);
        addColor("Tint", "", &tint);
        addKey("Hotkey", "", &hotkey, whileLit, true);
        // Of a kind that has no row of its own yet.
        settings.push_back(std::make_unique<Setting>("", "", StringField{&label, ""}, alwaysTrue, false));
    }
    [[nodiscard]] std::string_view getName() const override { return "Gadget"; }

    float size{1};
    std::int32_t count{1};
    EnumChoices shape{this};
    bool lit{true};
    Color tint;
    std::int32_t hotkey{66};
    std::string label;
};

/// More settings than the page has room for, a list with more entries than the window has, and long names.
class Crowd final : public Module {
public:
    static constexpr std::string_view className = "Crowd";

    Crowd() : Module(0, 0, "") {
        for (int i = 0; i < 60; ++i) {
            addBool("Row " + std::to_string(i), "", &flags[i], [this, i] { return i < rows; });
            choices.add("Entry " + std::to_string(i), static_cast<std::uint8_t>(i), [this, i] { return i < offered; });
        }
        addEnum("Choice with a name that is longer than any page has room for", "", &choices, 0);
        addFloat("Number with a name that is longer than any page has room for", "", &number, 0, 10000);
    }
    [[nodiscard]] std::string_view getName() const override { return "Crowd"; }

    int rows{40};
    int offered{60};
    bool flags[60]{};
    EnumChoices choices{this};
    float number{10000};
};

void registerAll(ModuleManager& manager) {
    manager.addModule<ClickGuiMod>();
    manager.addModule<Gadget>();
    manager.addModule<Crowd>();
}

class SettingsPageTest : public OpenMenu {
protected:
    SettingsPageTest() : OpenMenu(registerAll) {
        gadget = moduleManager().getModule<Gadget>().get();
        crowd = moduleManager().getModule<Crowd>().get();
        clickGuiInput.justOpened = false;
        show(*gadget);
    }

    void show(Module& module) {
        showSettingsOf(module);
        frame();
    }
    [[nodiscard]] bool isSeen(const std::string& text) const { return findText(text).has_value(); }
    /// On a text that is seen, or at `x` in its row.
    [[nodiscard]] Vec2 at(const std::string& text, std::optional<float> x = std::nullopt) const {
        const std::optional<Vec2> place = findText(text);
        EXPECT_TRUE(place) << text;
        return place ? Vec2{x.value_or(place->x), place->y} : Vec2{};
    }
    void rightClick(Vec2 place) {
        notePointerButton(mouseButton::right, true);
        moveTo(place);
        notePointerButton(mouseButton::right, false);
    }
    void scroll(int notches) {
        for (int i = 0; i < std::abs(notches); ++i) {
            clickGuiScroll(notches < 0);
        }
        frame();
    }

    Gadget* gadget{};
    Crowd* crowd{};
};

TEST_F(SettingsPageTest, ASliderFollowsTheMouse) {
    const float sizeRow = at("Size").y;
    press({sliderAt(0.5F), sizeRow});
    EXPECT_NEAR(gadget->size, 5, 0.01F);
    EXPECT_TRUE(isSeen("5.00"));
    moveTo({sliderAt(0.7F), 1});
    EXPECT_NEAR(gadget->size, 7, 0.01F) << "anywhere in the window";
    moveTo({sliderAt(1.2F), sizeRow});
    EXPECT_EQ(gadget->size, 10);
    release();
    moveTo({sliderAt(0), sizeRow});
    EXPECT_EQ(gadget->size, 10);
    EXPECT_EQ(gadget->count, 1) << "the others stay";
    for (const auto& [fraction, value] : {std::pair{0.77F, 2}, {0.0F, -5}, {1.0F, 5}}) {
        click({sliderAt(fraction), at("Count").y});
        EXPECT_EQ(gadget->count, value) << fraction;
        EXPECT_TRUE(isSeen(std::to_string(value)));
    }

    press({sliderAt(0.5F), sizeRow});
    rightClick({sliderAt(0.7F), sizeRow});
    moveTo({sliderAt(0.8F), sizeRow});
    EXPECT_NEAR(gadget->size, 5, 0.01F) << "the right button ended it";
    press({sliderAt(0.5F), sizeRow});
    game.game.cursorPosition = {sliderAt(0.15F) * 2, at("Count").y * 2};
    notePointerButton(mouseButton::left, false);
    notePointerButton(mouseButton::left, true);
    frame();
    EXPECT_EQ(gadget->count, -3);
    EXPECT_NEAR(gadget->size, 5, 0.01F) << "let go and pressed elsewhere between two frames";
}

TEST_F(SettingsPageTest, SwitchesSwatchesAndTheRest) {
    click(at("Lit"));
    EXPECT_TRUE(isSeen("Size")) << "the name is no switch";
    click(at("Lit", switchX));
    EXPECT_FALSE(gadget->lit);
    EXPECT_FALSE(isSeen("Size"));
    click(at("Lit", switchX));
    EXPECT_TRUE(isSeen("Size"));

    moveTo(at("Size"));
    EXPECT_EQ(menuWindow.tooltip, "How large it is");
    menu->showTooltips = false;
    frame();
    EXPECT_EQ(menuWindow.tooltip, "");

    click(at("Tint"));
    EXPECT_EQ(menuPage, MenuPage::ColorPicker);
    show(*gadget);
    click({190, at("Gadget module settings").y});
    EXPECT_EQ(menuPage, MenuPage::Modules) << "the way back";
    showPage(MenuPage::Settings);
    frame();
    EXPECT_EQ(menuPage, MenuPage::Modules) << "there is nothing to show";
}

TEST_F(SettingsPageTest, AListOfChoices) {
    click(at("Round"));
    EXPECT_FALSE(isSeen("  Secret"));
    EXPECT_GT(at("  Round").y, at("Round").y);
    click(at("  Star"));
    EXPECT_EQ(gadget->shape.currentIndex, 3) << "a position, not an id";
    EXPECT_FALSE(isSeen("  Star"));

    click(at("Star"));
    moveTo(at("Size"));
    EXPECT_EQ(menuWindow.tooltip, "") << "while it is open the rows are dead";
    rightClick(at("B"));
    EXPECT_EQ(gadget->hotkey, 66);
    for (const Vec2 place : {at("Lit", 350.0F), at("Tint"), at("Size", sliderAt(0)), at("B"), at("Star")}) {
        ASSERT_TRUE(isSeen("  Star"));
        click(place);
        EXPECT_FALSE(isSeen("  Star"));
        EXPECT_TRUE(gadget->lit && gadget->size == 1 && clickGuiInput.waitingKeySetting == nullptr);
        EXPECT_EQ(menuPage, MenuPage::Settings);
        EXPECT_EQ(gadget->shape.currentIndex, 3);
        click(at("Star"));
    }
    click(at("  Square"));
    EXPECT_EQ(gadget->shape.currentIndex, 2);
    EXPECT_EQ(menuPage, MenuPage::Settings) << "the swatch below was not clicked";
    EXPECT_TRUE(gadget->lit);
}

TEST_F(SettingsPageTest, AListOfChoicesStaysOnThePage) {
    for (const int offered : {1, 5, 20, 60}) {
        for (const int rowsAbove : {0, 10, 16, 40}) {
            SCOPED_TRACE(testing::Message() << offered << " entries, " << rowsAbove << " rows above");
            crowd->offered = offered;
            crowd->rows = rowsAbove;
            crowd->choices.currentIndex = 0;
            show(*crowd);
            scroll(60);
            click(at("Entry 0"));
            const std::string last = "  Entry " + std::to_string(offered - 1);
            EXPECT_GE(at("  Entry 0").y, menuWindow.sectionY);
            EXPECT_LE(at(last).y, menuWindow.panelBottom());
            click(at(last));
            EXPECT_EQ(crowd->choices.currentIndex, offered - 1);
        }
    }
}

TEST_F(SettingsPageTest, AKeyIsWaitedFor) {
    click(at("B"));
    EXPECT_TRUE(isSeen("..."));
    moveTo(at("Size"));
    EXPECT_EQ(menuWindow.tooltip, "") << "nothing is under the mouse";
    bool cancel{};
    clickGuiKey('G', true, &cancel);
    frame();
    EXPECT_FALSE(isSeen("..."));
    click(at("G"));
    click(at("Lit", switchX));
    EXPECT_FALSE(isSeen("...")) << "a click elsewhere";
    EXPECT_TRUE(gadget->lit) << "and nothing else";

    click(at("G"));
    moveTo(at("F"));
    notePointerButton(mouseButton::right, true);
    clickGuiMouse(1, true);
    frame();
    EXPECT_EQ(gadget->hotkey, 0);
    EXPECT_EQ(gadget->key, 70) << "the box under the mouse isn't the one that waits";
    EXPECT_TRUE(isSeen("Unbound"));
    rightClick(at("F"));
    EXPECT_EQ(gadget->key, 0);
}

TEST_F(SettingsPageTest, WhatIsUnderWayEndsWithItsRow) {
    const struct {
        const char* how;
        std::function<void()> leave;
    } rows[] = {
        {"another module", [this] { show(*crowd); }},
        {"another page", [] { showPage(MenuPage::Modules); }},
        {"the menu closes", [this] { menu->setEnabled(false); }},
        {"its row is hidden", [this] { gadget->lit = false; }},
        {"its row has no room", [this] { game.gui.guiSize.y = 60; }},
    };
    const std::function<void()> actions[] = {[this] {
                                                 press({sliderAt(0.5F), at("Size").y});
                                             },
                                             [this] { click(at("Round")); }, [this] { click(at("B")); }};
    for (const auto& row : rows) {
        for (const auto& begin : actions) {
            SCOPED_TRACE(row.how);
            gadget->size = 5;
            begin();
            row.leave();
            if (menu->isEnabled()) {
                frame();
            }
            menu->setEnabled(true);
            gadget->lit = true;
            game.gui.guiSize.y = 360;
            writeRelaxed(menuPage, MenuPage::Settings);
            menuWindow.settingsTarget = gadget;
            pointer.leftHeld = true;
            moveTo({sliderAt(0.7F), 1});
            EXPECT_NEAR(gadget->size, 5, 0.01F);
            EXPECT_FALSE(isSeen("  Round") || isSeen("..."));
            release();
        }
    }
}

TEST_F(SettingsPageTest, RowsAreScrolled) {
    show(*crowd);
    EXPECT_TRUE(isSeen("Key"));
    EXPECT_FALSE(isSeen("Row 39"));
    scroll(3);
    EXPECT_FALSE(isSeen("Visible"));
    EXPECT_FLOAT_EQ(at("Row 1").y, menuWindow.sectionY + 21.5F + 5.5F) << "the first row in view";
    scroll(100);
    EXPECT_LE(at("10000.00").y, menuWindow.panelBottom() - 5);
    click(at("Row 39", switchX));
    EXPECT_TRUE(crowd->flags[39]);
    scroll(-1);
    EXPECT_FALSE(isSeen("10000.00")) << "the wheel need not make up for what was too far";
    clickGuiInput.settingsScroll = std::numeric_limits<std::int32_t>::max();
    frame();
    EXPECT_TRUE(isSeen("Row 39"));
    clickGuiInput.settingsScroll = std::numeric_limits<std::int32_t>::min();
    frame();
    EXPECT_TRUE(isSeen("Key"));
}

TEST_F(SettingsPageTest, LongNamesAndAPageWithoutRoom) {
    crowd->rows = 3;
    show(*crowd);
    expectTidy();
    for (const Vec2 size : {Vec2{0, 0}, {1, 1}, {30, 20}, {60, 200}, {4000, 10}}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        game.gui.guiSize = size;
        show(*crowd);
        for (const DrawnVertex& vertex : takeVertices()) {
            ASSERT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y));
        }
        for (const DrawnText& text : takeTexts()) {
            EXPECT_TRUE(std::isfinite(text.scale)) << text.text;
        }
    }
    crowd->settings.clear();
    frame();
}

} // namespace
} // namespace velmor
