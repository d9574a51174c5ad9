#include "tests/client/MenuFixture.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <system_error>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The page of configs over a folder in which others have left whatever a file system takes. Beside the current config
/// there is one more at a time: its card is the only one with a "DEL".
class ConfigFolderTest : public MenuTest {
protected:
    enum class Part : std::uint8_t { Card, Save, Remove };

    [[nodiscard]] fs::path file(const std::string& name) const { return root() / "Configs" / (name + ".conf"); }

    void openPage() {
        startInWorld();
        openMenu();
        clickOn("Config Manager");
    }
    /// So that the folder is read again, and no text lies under a tooltip.
    void letPageRead() { play("mouse 0 0\nrun 70\nchat .clearchat"); }

    static Vec2 place(const RectF& remove, Part part) {
        const Vec2 middle{(remove.x0 + remove.x1) / 2, (remove.y0 + remove.y1) / 2};
        constexpr float toSave = 35;
        constexpr float toName = 24;
        return {part == Part::Save ? middle.x - toSave : middle.x, part == Part::Card ? middle.y - toName : middle.y};
    }
    /// What the chat says to a click there.
    std::string click(Vec2 where) {
        moveTo(where);
        play("run 1\nmouse click 1\nrun 2");
        std::string chat = run("query chat").at("lines").dump();
        letPageRead();
        return chat;
    }
};

TEST_F(ConfigFolderTest, AnyNameIsLoadedSavedAndRemoved) {
    openPage();
    for (const std::string& name :
         {std::string("\"quoted\" {} {0}"), std::string("\xC2\xA7kmagic"), std::string("\xFF\xFEraw"),
          std::string(".hidden"), std::string("  blank "), std::string(250, 'n')}) {
        SCOPED_TRACE(name);
        writeFile(file(name), R"({"FPS":{"enabled":false}})");
        letPageRead();
        const auto remove = boxOf("DEL");
        ASSERT_TRUE(remove);
        EXPECT_THAT(click(place(*remove, Part::Card)), HasSubstr("loaded config"));
        // Where the others have their "DEL" the current one still has its "SAVE".
        click(place(*remove, Part::Remove));
        EXPECT_THAT(readFile(file(name)), HasSubstr("ClickGui"));
        clickOn("default");
        click(place(*remove, Part::Remove));
        EXPECT_FALSE(fs::exists(file(name)));
        EXPECT_FALSE(shows("DEL"));
    }
}

TEST_F(ConfigFolderTest, WhatIsNoFileHoldsNobodyUp) {
    const auto pipe = [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); };
    const auto pipeBeside = [](const fs::path& path) { ::mkfifo((path.string() + ".new").c_str(), 0600); };
    void (*const folder)(const fs::path&) = [](const fs::path& path) { fs::create_directories(path / "inside"); };
    const auto deadLink = [](const fs::path& path) { fs::create_symlink("nowhere", path); };
    const auto linkRound = [](const fs::path& path) { fs::create_symlink(path.filename(), path); };
    struct Row {
        const char* what;
        void (*make)(const fs::path& path);
        Part click;
        const char* answer;
    };
    openPage();
    for (const Row& row : {
             Row{"a pipe is loaded", pipe, Part::Card, "loaded config"},
             Row{"a pipe is written over", pipe, Part::Save, "saved config"},
             Row{"a pipe is removed", pipe, Part::Remove, "Could not delete"},
             Row{"a pipe where the new file comes", pipeBeside, Part::Save, "saved config"},
             Row{"a folder is loaded", folder, Part::Card, "loaded config"},
             Row{"a folder is written over", folder, Part::Save, "Could not save"},
             Row{"a folder is removed", folder, Part::Remove, "Could not delete"},
             Row{"a dead link is loaded", deadLink, Part::Card, "Could not load"},
             Row{"a dead link is written over", deadLink, Part::Save, "saved config"},
             Row{"a dead link is removed", deadLink, Part::Remove, "Could not delete"},
             Row{"a link to itself is loaded", linkRound, Part::Card, "Could not load"},
         }) {
        SCOPED_TRACE(row.what);
        fs::remove_all(file("odd"));
        fs::remove(file("odd").replace_filename("nowhere"));
        writeFile(file("odd"), "{}");
        letPageRead();
        const auto remove = boxOf("DEL");
        ASSERT_TRUE(remove);
        fs::remove(file("odd"));
        row.make(file("odd"));
        EXPECT_THAT(click(place(*remove, row.click)), HasSubstr(row.answer));
        const bool becomesFile = row.click == Part::Save && row.make != folder;
        std::error_code noFile;
        EXPECT_EQ(fs::is_regular_file(file("odd"), noFile), becomesFile);
        EXPECT_TRUE(menuIsOpen());
        // Leaves what there is now, and comes to a file that has what is set.
        play("chat .config load default\nrun 1");
        EXPECT_THAT(readFile(file("default")), HasSubstr("ClickGui"));
        openMenu();
    }
    EXPECT_TRUE(fs::is_regular_file(file("default")));
}

} // namespace
} // namespace velmor::test
