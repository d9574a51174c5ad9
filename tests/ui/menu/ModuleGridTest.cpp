#include "ui/menu/ModuleGrid.h"

#include "tests/ui/menu/OpenMenu.h"

#include <functional>

namespace velmor {
namespace {

/// "Mod A" and so on.
template <char letter>
class Lettered final : public Module {
public:
    static constexpr char letters[]{'M', 'o', 'd', ' ', letter};
    static constexpr std::string_view className{letters, 5};
    Lettered() : Module(0, 0, std::string("About ") + letter) {}
    [[nodiscard]] std::string_view getName() const override { return className; }
};

template <int... index>
void registerLettered(ModuleManager& manager, std::integer_sequence<int, index...> /*all*/) {
    (manager.addModule<Lettered<'Z' - index>>(), ...);
}

// Of the menu as it is at first.
constexpr float cardHeight = (243 - 4 * 10) / 3.0F;
constexpr float halfWidth = (384 - 5 * 10) / 4.0F / 2;
constexpr float rowHeight = cardHeight + 10;

void registerAll(ModuleManager& manager) {
    manager.addModule<ClickGuiMod>();
    registerLettered(manager, std::make_integer_sequence<int, 26>());
}

class ModuleGridTest : public OpenMenu {
protected:
    ModuleGridTest() : OpenMenu(registerAll) {}

    static Module& module(char letter) { return *moduleManager().getModuleByName(std::string("Mod ") + letter); }
    /// The letters of the cards that are drawn, in order.
    [[nodiscard]] std::string cards() const {
        std::string letters;
        for (const DrawnText& drawn : game.context.texts) {
            letters += drawn.text.starts_with("Mod ") ? drawn.text.substr(4) : "";
        }
        return letters;
    }
};

TEST_F(ModuleGridTest, FavouritesComeFirstOfWhatIsSearched) {
    module('M').setFavorite(true);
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
        button(false);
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

TEST_F(ModuleGridTest, ScrolledCardsStayOnThePage) {
    module('C').isNew = module('Z').isNew = true;
    for (const std::int32_t count : {2, 3, 10}) {
        menu->modulesPerRow = menu->modulesPerColumn = count;
        for (int step = 0; step < 200; ++step) {
            clickGuiInput.scroll = static_cast<float>(step) * 0.73F;
            frame();
            expectTidy();
        }
    }
}

TEST_F(ModuleGridTest, TheScrollBarIsDraggedUntilItIsLetGo) {
    const float maxScroll = (27 / 4.0F - 3 + 1) * rowHeight;
    const float perUnit = (243 + maxScroll) / (243 - 8.4F);
    const Vec2 thumb{558, 80};
    press(thumb);
    moveTo({300, thumb.y + 30});
    EXPECT_NEAR(clickGuiInput.scroll, 30 * perUnit, 0.01F);
    moveTo({558, 1000});
    release();
    moveTo(thumb);
    EXPECT_NEAR(clickGuiInput.scroll, maxScroll, 0.01F) << "let go";

    const auto endsBy = [&](const char* what, const std::function<void()>& meanwhile) {
        clickGuiInput.scroll = 0;
        press(thumb);
        meanwhile();
        moveTo({558, 200});
        EXPECT_EQ(clickGuiInput.scroll, 0) << what;
        release();
    };
    endsBy("let go and pressed again unseen", [] {
        button(false);
        button(true);
        clearClicks();
    });
    endsBy("the list is short for a frame", [this] {
        clickGuiInput.searchText = "mod a";
        frame();
        clickGuiInput.searchText.clear();
    });

    menu->modulePadding = 0;
    frame();
    press(thumb);
    EXPECT_EQ(menuPage, MenuPage::Modules) << "it lies over the cards, and its click isn't theirs";
}

} // namespace
} // namespace velmor
