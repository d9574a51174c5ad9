#include "ui/menu/ModuleGrid.h"

#include "core/host/InputEvents.h"
#include "modules/ModuleManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/Batch.h"
#include "ui/Pointer.h"
#include "ui/Text.h"
#include "ui/menu/CardGrid.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuPage.h"
#include "ui/menu/MenuWindow.h"

#include <functional>

namespace velmor {
namespace {

/// "Mod A" and so on.
template <char letter>
class Lettered final : public Module {
public:
    static constexpr char letters[]{'M', letter};
    static constexpr std::string_view className{letters, 2};
    Lettered() : Module(0, 0, std::string("About ") + letter) {}
    [[nodiscard]] std::string getName() const override { return std::string("Mod ") + letter; }
};

template <int... index>
void registerLettered(ModuleManager& manager, std::integer_sequence<int, index...> /*all*/) {
    (manager.addModule<Lettered<'Z' - index>>(), ...);
}

// Of the menu as it is at first.
constexpr float cardHeight = (243 - 4 * 10) / 3.0F;
constexpr float halfWidth = (384 - 5 * 10) / 4.0F / 2;
constexpr float rowHeight = cardHeight + 10;

class ModuleGridTest : public UiFixture {
protected:
    ModuleGridTest() {
        moduleManager().initModules([](ModuleManager& manager) {
            manager.addModule<ClickGuiMod>();
            registerLettered(manager, std::make_integer_sequence<int, 26>());
        });
        menu = moduleManager().getModule<ClickGuiMod>().get();
        menu->openAnimation = false;
        game.enterWorld();
    }
    ~ModuleGridTest() override {
        moduleManager().removeAll();
        moduleManager().releaseRetired();
        clickGuiInput = {};
        pointer = {};
        menuPage = MenuPage::Modules;
    }

    void frame(Vec2 mouse = {}) {
        takeBatches();
        takeTexts();
        game.game.cursorPosition = {mouse.x * 2, mouse.y * 2};
        renderClickGui();
    }
    void press(Vec2 place) {
        notePointerButton(mouseButton::left, true);
        frame(place);
    }
    static void letGo() { notePointerButton(mouseButton::left, false); }

    static Module& module(char letter) { return *moduleManager().getModuleByName(std::string("Mod ") + letter); }
    /// The letters of the cards that are drawn, in order.
    [[nodiscard]] std::string cards() const {
        std::string letters;
        for (const DrawnText& drawn : game.context.texts) {
            letters += drawn.text.starts_with("Mod ") ? drawn.text.substr(4) : "";
        }
        return letters;
    }
    /// Where a text begins.
    [[nodiscard]] Vec2 find(const std::string& text) const {
        for (const DrawnText& drawn : game.context.texts) {
            if (drawn.text == text) {
                return drawn.place;
            }
        }
        return {};
    }
    /// The grid alone.
    std::vector<DrawnVertex> drawGrid() {
        takeBatches();
        takeTexts();
        {
            const TriangleBatch batch;
            drawModuleGrid();
        }
        flushText();
        return takeVertices();
    }

    ClickGuiMod* menu{};
};

TEST_F(ModuleGridTest, CardsStandInRowsFavouritesFirst) {
    module('M').setFavorite(true);
    module('C').isNew = true;
    frame();
    // The game's text is one unit above the place that is asked for.
    const Vec2 first{186 + halfWidth - 15, 82 + 15 - 1};
    const Vec2 fifth{first.x, first.y + rowHeight};
    const Vec2 fourth{first.x + 3 * (2 * halfWidth + 10), first.y};
    const Vec2 mark{fourth.x + 15 - 7.2F, fourth.y - 1 - 8};
    EXPECT_TRUE(near({find("Mod M"), find("Mod C"), find("Mod D"), find("NEW")}, {first, fourth, fifth, mark}));

    for (const auto& [text, found] :
         {std::pair{"", "MABCDEFGHIJK"}, {"mod c", "C"}, {"m", "MABCDEFGHIJK"}, {"click", ""}, {"[.*", ""}}) {
        clickGuiInput.scroll = 7;
        clickGuiInput.searchText = text;
        frame();
        EXPECT_EQ(cards(), found) << text;
        EXPECT_EQ(clickGuiInput.scroll, cards().size() < 12 ? 0 : 7) << text;
    }
}

TEST_F(ModuleGridTest, TheWheelEndsBehindTheLastRow) {
    clickGuiInput.scrollTicks = 1000;
    frame();
    EXPECT_FLOAT_EQ(clickGuiInput.scroll, (27 / 4.0F - 3 + 1) * rowHeight + 1) << "the menu counts as a module";
    EXPECT_EQ(cards(), "UVWXYZ") << "the names of the row above are cut off";
    clickGuiInput.scrollTicks = -1000;
    frame();
    EXPECT_EQ(clickGuiInput.scroll, 0);
}

TEST_F(ModuleGridTest, AClickHasOneEffect) {
    const struct {
        const char* what;
        float scroll;
        /// From the middle of the upper edge of E's card, the first one of the second row.
        Vec2 place;
        std::string effect;
    } rows[] = {
        {"star", 0, {halfWidth - 7.5F, 7.5F}, "favorite"},
        {"beside the star", 0, {halfWidth - 14, 7.5F}, "settings"},
        {"toggle", 0, {-12, cardHeight - 14}, "enabled"},
        {"beside the toggle", 0, {-13, cardHeight - 14}, "settings"},
        {"between cards", 0, {0, -5}, ""},
        {"under the header", 100, {0, 10}, ""},
        {"star that is cut off", 92, {halfWidth - 7.5F, 10}, "settings"},
        {"toggle under the header", 150, {0, cardHeight - 14}, ""},
        {"what the header leaves of the toggle", 144, {0, cardHeight - 10}, "enabled"},
    };
    Module& clicked = module('E');
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        clickGuiInput.scroll = row.scroll;
        press({186 + halfWidth + row.place.x, 82 + rowHeight - row.scroll + row.place.y});
        letGo();
        std::string effect = clicked.isFavorite() ? "favorite" : "";
        effect += clicked.isEnabled() ? "enabled" : "";
        effect += menuPage == MenuPage::Settings && menuWindow.settingsTarget == &clicked ? "settings" : "";
        EXPECT_EQ(effect, row.effect);
        EXPECT_EQ(menuWindow.tooltip, row.effect.empty() ? "" : "About E");
        EXPECT_EQ(cards().find('E'), cards().rfind('E')) << "it moves in the next frame";
        clicked.setFavorite(false);
        clicked.setEnabled(false);
        menuPage = MenuPage::Modules;
    }
}

TEST_F(ModuleGridTest, NothingLeavesThePageOrItsCard) {
    const struct {
        Vec2 window;
        std::int32_t cards;
        float padding;
        float radius;
        float outline;
    } rows[] = {{{640, 360}, 3, 10, 4.2F, 1}, {{640, 360}, 2, 0, 0, 2}, {{640, 360}, 5, 20, 10, 0},
                {{213, 120}, 10, 20, 10, 1},  {{1, 1}, 10, 20, 10, 0},  {{0, 0}, 4, 10, 4.2F, 1}};
    // The line around a star is that much wider, and the game's text one unit above its place.
    constexpr float lineWidth = 0.2F;
    constexpr float raised = 1;
    for (Module* each : moduleManager().getModules()) {
        each->isNew = true;
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.window.x << " by " << row.window.y << ", " << row.cards << " cards");
        game.gui.guiSize = row.window;
        menu->modulesPerRow = menu->modulesPerColumn = row.cards;
        menu->modulePadding = row.padding;
        menu->moduleCornerRadius = menu->buttonCornerRadius = row.radius;
        menu->roundingOutlineSize = row.outline;
        menu->roundingRadius = 15;
        frame();
        const MenuWindow& window = menuWindow;
        const float panelRadius = window.panelRadius();
        const RectF card = CardGrid::onPage(row.cards, row.cards, row.padding).card(0, 0);
        for (int step = 0; step < 200; ++step) {
            clickGuiInput.scroll = static_cast<float>(step) * 0.73F;
            for (const DrawnVertex& vertex : drawGrid()) {
                ASSERT_TRUE(vertex.x >= window.sectionX - lineWidth && vertex.x <= window.panelRight() + lineWidth);
                ASSERT_TRUE(vertex.y >= window.sectionY - lineWidth && vertex.y <= window.panelBottom() + lineWidth);
                const float intoCornerX = vertex.x - (window.panelRight() - panelRadius);
                const float intoCornerY = vertex.y - (window.panelBottom() - panelRadius);
                ASSERT_TRUE(intoCornerX <= 0 || intoCornerY <= 0 ||
                            std::hypot(intoCornerX, intoCornerY) <= panelRadius + lineWidth);
            }
            for (const DrawnText& text : takeTexts()) {
                ASSERT_LE(6 * text.scale * static_cast<float>(text.text.size()), card.x1 - card.x0);
                ASSERT_GE(text.place.y + raised, window.sectionY);
                ASSERT_LE(text.place.y + raised + 10 * text.scale, window.panelBottom() + 0.001F);
            }
        }
    }
}

TEST_F(ModuleGridTest, TheScrollBarIsDraggedUntilItIsLetGo) {
    const float maxScroll = (27 / 4.0F - 3 + 1) * rowHeight;
    const float perUnit = (243 + maxScroll) / (243 - 8.4F);
    const Vec2 thumb{558, 80};
    press(thumb);
    frame({300, thumb.y + 30});
    EXPECT_NEAR(clickGuiInput.scroll, 30 * perUnit, 0.01F);
    frame({558, 1000});
    EXPECT_NEAR(clickGuiInput.scroll, maxScroll, 0.01F);
    letGo();
    frame(thumb);
    EXPECT_NEAR(clickGuiInput.scroll, maxScroll, 0.01F) << "let go";

    const auto endsBy = [&](const char* what, const std::function<void()>& meanwhile) {
        clickGuiInput.scroll = 0;
        press(thumb);
        meanwhile();
        frame({558, 200});
        EXPECT_EQ(clickGuiInput.scroll, 0) << what;
        letGo();
    };
    endsBy("let go and pressed again unseen", [] {
        letGo();
        notePointerButton(mouseButton::left, true);
        clearClicks();
    });
    endsBy("the list is short for a frame", [this] {
        clickGuiInput.searchText = "mod a";
        frame();
        clickGuiInput.searchText.clear();
    });

    menu->modulePadding = 0;
    frame();
    EXPECT_GE(drawGrid().back().x, menuWindow.panelRight() - 3) << "over the cards";
    press(thumb);
    EXPECT_EQ(menuPage, MenuPage::Modules) << "and its click isn't theirs";
}

TEST_F(ModuleGridTest, TheToggleShowsTheState) {
    clickGuiInput.searchText = "mod e";
    frame();
    const auto isDrawnIn = [this](const Color& color) {
        const auto vertices = drawGrid();
        return std::any_of(vertices.begin(), vertices.end(),
                           [&](const DrawnVertex& vertex) { return vertex.color == color; });
    };
    EXPECT_TRUE(isDrawnIn(menu->disabledColor));
    module('E').setEnabled(true);
    EXPECT_TRUE(isDrawnIn(menu->enabledColor));
    game.connection.serverAddress = "play.example.net";
    module('E').addBlockedServer("example");
    EXPECT_TRUE(isDrawnIn(menu->blockedColor));
}

} // namespace
} // namespace velmor
