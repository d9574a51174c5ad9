#include "tests/client/MenuFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace velmor::test {
namespace {

using nlohmann::json;

/// Settings of the menu at the ends of their ranges, as a config that somebody else has written may have them.
class MenuThemeTest : public MenuTest {
protected:
    /// Everything that the menu stores with each number at its least, or its most if it is one of `large`.
    static json makeTheme(json menu, const std::set<std::string>& large) {
        for (auto& [name, value] : menu.items()) {
            if (value.is_number() && name != "keybind" && name != "Eject") {
                value = large.contains(name) ? 1'000'000 : -1'000'000;
            } else if (value.is_object() && value.contains("alpha")) {
                value["alpha"] = 1;
            } else if (name.starts_with("Override")) {
                value = true;
            }
        }
        menu["Category"] = 0;
        menu["Open animation"] = menu["Show Tooltips"] = false;
        return menu;
    }

    /// What is drawn right of the tabs and below the header; those take `left` and `top` of the panel.
    static void expectOnPanel(const std::vector<json>& ops, float left, float top) {
        // In a window of some units nothing has room.
        constexpr float smallest = 50;
        // A line may stand out by half its width.
        constexpr float slack = 0.21F;
        RectF panel{1e6F, 1e6F, -1e6F, -1e6F};
        int batches = 0;
        for (const json& op : ops) {
            batches += op.at("op") == "batch" ? 1 : 0;
            for (const json& vertex : op.value("vertices", json::array())) {
                ASSERT_TRUE(vertex.at(0).is_number() && vertex.at(1).is_number());
                const float x = vertex.at(0);
                const float y = vertex.at(1);
                if (batches == 2) {
                    // The panel, behind the backdrop. Its left and upper edge are one unit outside of it.
                    panel = {std::min(panel.x0, x + 1), std::min(panel.y0, y + 1), std::max(panel.x1, x),
                             std::max(panel.y1, y)};
                } else if (batches > 2 && panel.x1 - panel.x0 > smallest && x > std::lerp(panel.x0, panel.x1, left) &&
                           y > std::lerp(panel.y0, panel.y1, top)) {
                    ASSERT_TRUE(x <= panel.x1 + slack && y <= panel.y1 + slack) << x << ", " << y;
                }
            }
        }
        EXPECT_GT(batches, 2);
    }

    static void expectTextsApart(const std::vector<json>& ops) {
        constexpr float slack = 0.01F;
        std::vector<std::pair<std::string, RectF>> texts;
        for (const json& op : ops) {
            if (op.at("op") == "text") {
                const std::string text = op.at("text");
                const float scale = op.at("scale");
                const float x = op.at("x");
                const float y = op.at("y");
                const RectF b{x, y, x + 6 * scale * static_cast<float>(text.size()), y + 10 * scale};
                for (const auto& [other, a] : texts) {
                    EXPECT_TRUE(std::min(a.x1, b.x1) - std::max(a.x0, b.x0) < slack ||
                                std::min(a.y1, b.y1) - std::max(a.y0, b.y0) < slack)
                        << text << " on " << other;
                }
                texts.emplace_back(text, b);
            }
        }
    }
};

TEST_F(MenuThemeTest, TheEndsOfAllRangesMakeATidyMenu) {
    writeConfig({});
    startInWorld();
    play("chat .config save\nrun 1");
    const json menu = config().at("ClickGui");
    std::set<std::string> all;
    for (const auto& [name, value] : menu.items()) {
        all.insert(name);
    }
    const auto without = [&all](std::initializer_list<std::string> names) {
        std::set<std::string> others = all;
        for (const std::string& name : names) {
            others.erase(name);
        }
        return others;
    };
    struct Row {
        const char* what;
        std::set<std::string> large;
    };
    for (const Row& row : {
             Row{"all at the least", {}},
             Row{"all at the most", all},
             Row{"a large window of small things",
                 {"GUI width", "GUI height", "Rounding radius", "Rounding smoothness"}},
             Row{"a small window of large things", without({"GUI width", "GUI height"})},
             Row{"many cards without a gap", without({"Padding", "Padding ", "Module sect. left"})},
             Row{"few cards far apart, wide outlines without corners",
                 {"Padding", "Padding ", "Rounding outline size", "Rounding smoothness", "Module sect. top"}},
         }) {
        writeFile(root() / "Configs" / "theme.conf", json{{"ClickGui", makeTheme(menu, row.large)}}.dump());
        play("chat .config load theme\nrun 2");
        openMenu();
        for (const char* const page : {"Modules", "Config Manager", "Client Settings", "Accent color"}) {
            clickOn(page);
            play("mouse 0 0\nrun 1");
            for (const char* const window : {"[1280,720]", "[854,480]", "[320,240]", "[1,1]"}) {
                SCOPED_TRACE(testing::Message() << row.what << ", " << page << ", " << window);
                play(std::string("set window.size ") + window + "\nwheel down\nrun 2");
                const auto ops = clientOps();
                expectOnPanel(ops, row.large.contains("Module sect. left") ? 0.5F : 0.05F,
                              row.large.contains("Module sect. top") ? 0.35F : 0.05F);
                expectTextsApart(ops);
            }
            play("set window.size [1280,720]\nrun 2");
        }
        clickOn("Modules");
        run("key 76 tap");
        run("run 1");
        EXPECT_FALSE(menuIsOpen());
    }
}

} // namespace
} // namespace velmor::test
