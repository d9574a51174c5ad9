#include "ui/menu/ConfigPage.h"

#include "modules/ConfigManager.h"
#include "tests/ui/menu/OpenMenu.h"

#include <cstdlib>
#include <functional>
#include <gmock/gmock.h>

namespace velmor {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;
using testing::ElementsAre;
using testing::HasSubstr;

/// In the world of a player with the config "mine", in which the lamp is 1.5 large.
class ConfigPageTest : public OpenMenu {
protected:
    ConfigPageTest() {
        fs::remove_all(ClientPaths::configs());
        lamp->size = 1.5F;
        configManager().saveAs("mine");
        takeChat();
        menuPage = MenuPage::Configs;
    }

    static fs::path file(const std::string& name) { return ClientPaths::configs() / (name + ".conf"); }
    /// A config in which the lamp has that size.
    static void addConfig(const std::string& name, const std::string& size) {
        writeFile(file(name), R"({"Lamp":{"Size":)" + size + "}}");
    }
    static float storedSize(const std::string& name) {
        const std::string text = readFile(file(name));
        const std::size_t at = text.find("\"Size\": ");
        return at == std::string::npos ? -1 : std::stof(text.substr(at + 8));
    }

    /// The names on the cards, and the plus.
    std::vector<std::string> cards() const {
        std::vector<std::string> names;
        for (const DrawnText& text : textsOfPage()) {
            if (text.text != "SAVE" && text.text != "DEL") {
                names.push_back(text.text);
            }
        }
        return names;
    }
    /// The button on the card of that name.
    std::optional<Vec2> findButton(const std::string& name, const std::string& label) const {
        bool onCard = false;
        for (const DrawnText& text : textsOfPage()) {
            if (text.text != "SAVE" && text.text != "DEL") {
                onCard = text.text == name;
            } else if (onCard && text.text == label) {
                return middleOf(text);
            }
        }
        return std::nullopt;
    }
};

TEST_F(ConfigPageTest, ShowsTheConfigsOfTheFolder) {
    const std::string anyBytes = "\xC2\xA7k\xFF{}";
    addConfig(anyBytes, "1");
    addConfig("a\nb", "1");
    writeFile(ClientPaths::configs() / "note.txt", "");
    writeFile(ClientPaths::configs() / ".conf", "");
    fs::create_directory(file("folder"));
    fs::create_symlink("nowhere", file("dangling"));
    frame();
    EXPECT_THAT(cards(), testing::UnorderedElementsAre("mine", anyBytes, "+"));

    std::vector<std::string> before = cards();
    click(*findButton(anyBytes, "SAVE"));
    EXPECT_EQ(cards(), before) << "a file that is written anew keeps its place";
    addConfig("0", "1");
    frame();
    EXPECT_EQ(cards(), before) << "the folder isn't read in every frame";
    wait(1000);
    before.insert(before.end() - 1, "0");
    EXPECT_EQ(cards(), before) << "what is new comes last";
    fs::remove_all(ClientPaths::configs());
    wait(1000);
    EXPECT_THAT(cards(), ElementsAre("+"));
    writeFile(ClientPaths::root() / "Configs", "no folder");
    wait(1000);
    EXPECT_THAT(cards(), ElementsAre("+"));
    fs::remove(ClientPaths::root() / "Configs");
}

TEST_F(ConfigPageTest, ACardLoadsItsConfig) {
    addConfig("other", "0.7");
    frame();
    lamp->size = 1.6F;
    click(*findText("other"));
    EXPECT_FLOAT_EQ(lamp->size, 0.7F);
    EXPECT_FLOAT_EQ(storedSize("mine"), 1.6F) << "what was left behind is saved";
    EXPECT_THAT(takeChat(), testing::Contains(HasSubstr("loaded config §7other")));

    EXPECT_TRUE(menu->isEnabled());
    EXPECT_FALSE(menu->reopen);
    bool cancel = false;
    clickGuiKey(menu->getKey(), true, &cancel);
    EXPECT_FALSE(menu->isEnabled()) << "one press of its key closes it";
    menu->setEnabled(true);
    frame();

    lamp->size = 0.1F;
    click(*findText("other"));
    EXPECT_FLOAT_EQ(lamp->size, 0.7F) << "the current one is read again from its file";
}

TEST_F(ConfigPageTest, TheButtonsSaveAndRemove) {
    addConfig("other", "0.7");
    frame();
    EXPECT_FALSE(findButton("mine", "DEL")) << "the current config stays";
    moveTo(*findButton("other", "SAVE"));
    EXPECT_EQ(menuWindow.tooltip, "Save current settings to this config");
    click(*findButton("other", "SAVE"));
    EXPECT_FLOAT_EQ(lamp->size, 1.5F) << "nothing is loaded";
    EXPECT_FLOAT_EQ(storedSize("other"), 1.5F);
    EXPECT_EQ(configManager().name(), "other");
    EXPECT_THAT(takeChat(), ElementsAre("§aSuccessfully saved config §7other§a!"));

    click(*findButton("mine", "DEL"));
    EXPECT_FALSE(fs::exists(file("mine")));
    EXPECT_THAT(cards(), ElementsAre("other", "+"));
    EXPECT_THAT(takeChat(), ElementsAre(HasSubstr("Deleted config §7mine")));

    writeFile(file("damaged"), "{");
    wait(1000);
    click(*findText("damaged"));
    click(*findButton("other", "SAVE"));
    EXPECT_EQ(readFile(file("damaged")), "{");
    EXPECT_FALSE(fs::exists(ClientPaths::configs() / "other.conf.broken")) << "it was another that didn't read";
}

TEST_F(ConfigPageTest, ThePlusMakesANewConfig) {
    frame();
    std::srand(7);
    const std::string name = "new_" + std::to_string(std::rand());
    std::srand(7);
    click(*findText("+"));
    EXPECT_THAT(cards(), ElementsAre("mine", name, "+"));
    EXPECT_EQ(configManager().name(), name);
    EXPECT_FLOAT_EQ(lamp->size, 0.5F) << "its settings are the defaults";
    EXPECT_FLOAT_EQ(storedSize("mine"), 1.5F);
    EXPECT_FLOAT_EQ(storedSize(name), 0.5F);
    EXPECT_TRUE(menu->isEnabled());

    lamp->size = 0.9F;
    std::srand(7);
    click(*findText("+"));
    EXPECT_EQ(cards().size(), 4U);
    EXPECT_NE(configManager().name(), name) << "the same number comes again when the game is started again";
    EXPECT_FLOAT_EQ(storedSize(name), 0.9F);
}

TEST_F(ConfigPageTest, WhatGoesWrongIsToldAndTheMenuStays) {
    const auto noFolder = [] {
        fs::remove_all(ClientPaths::configs());
        writeFile(ClientPaths::root() / "Configs", "");
    };
    const auto vanish = [] { fs::remove(file("other")); };
    const auto wrongType = [] { writeFile(file("other"), R"({"Lamp":{"Size":"big"},"ClickGui":{"enabled":7}})"); };
    const std::tuple<const char*, std::function<void()>, const char*> rows[] = {
        {"other", wrongType, "Not all of config §7other"},
        {"other", noFolder, "can't be used"},
        {"SAVE", noFolder, "can't be used"},
        {"DEL", vanish, "Could not delete"},
        {"DEL", noFolder, "can't be used"},
        {"+", noFolder, "can't be used"}};
    for (const auto& [target, happens, message] : rows) {
        SCOPED_TRACE(testing::Message() << target << ", " << message);
        fs::remove_all(ClientPaths::root() / "Configs");
        configManager().saveAs("mine");
        addConfig("other", "0.7");
        wait(1000);
        takeChat();
        const Vec2 place = findButton("other", target).value_or(findText(target).value_or(Vec2{}));
        happens();
        click(place);
        EXPECT_THAT(takeChat(), testing::Contains(HasSubstr(message)));
        EXPECT_TRUE(menu->isEnabled());
        EXPECT_TRUE(findText("+"));
    }
    fs::remove(ClientPaths::root() / "Configs");
}

TEST_F(ConfigPageTest, ManyConfigsScrollAndStayOnThePage) {
    addConfig(std::string(200, 'W'), "1");
    frame();
    expectTidy();
    fs::remove(file(std::string(200, 'W')));
    for (int i = 0; i < 300; ++i) {
        addConfig("config" + std::to_string(i), "1");
    }
    wait(1000);
    EXPECT_FALSE(findText("+"));
    for (int notch = 0; notch < 400; ++notch) {
        clickGuiScroll(false);
        if (notch % 10 == 0 || notch > 390) {
            frame();
            expectTidy();
        }
    }
    ASSERT_TRUE(findText("+"));
    const std::size_t lastRow = 302 % 5 + 3 * 5;
    EXPECT_EQ(cards().size(), lastRow) << "the end, with as many rows as fit";

    clickGuiInput.scroll -= 20;
    frame();
    click({menuWindow.sectionX + 20, menuWindow.sectionY - 3});
    click({menuWindow.sectionX + 20, menuWindow.panelBottom() + 3});
    EXPECT_THAT(takeChat(), testing::IsEmpty()) << "what is cut off doesn't react";
}

} // namespace
} // namespace velmor
