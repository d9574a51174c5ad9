#include "hive/DodgeList.h"
#include "modules/ConfigManager.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/world/BlockOverlay.h"
#include "modules/media/CustomCrosshair.h"
#include "modules/media/CustomHitSound.h"
#include "tests/commands/CommandsFixture.h"
#include "tests/support/FullDisk.h"

#include <cstring>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace velmor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using FileCommandsTest = CommandsFixture;
namespace fs = std::filesystem;

TEST_F(FileCommandsTest, AFileIsChosenWhereItLies) {
    const std::string crosshairs = ClientPaths::crosshair().string();
    const std::string overlays = ClientPaths::blockOverlay().string();
    const std::string audio = ClientPaths::audio().string();
    writeFile(ClientPaths::crosshair() / "my dot.png", "");
    writeFile(ClientPaths::blockOverlay() / "my dot.png", "");
    writeFile(ClientPaths::crosshair() / "late.PNG", "");
    writeFile(ClientPaths::audio() / "hit.ogg", "");
    fs::create_directory(ClientPaths::blockOverlay() / "folder.png");
    const struct {
        const char* line;
        std::vector<std::string> answer;
        std::string clipboard;
    } rows[] = {
        {".setcrosshair", {"§c§lUsage: §r.setcrosshair <image>"}, ""},
        {".setcrosshair my dot.png",
         {"§aSuccessfully set custom crosshair image file to my dot.png",
          "§eEnable the CustomCrosshair module to display your crosshair!"},
         ""},
        {".setoverlay my dot.png",
         {"§aSuccessfully set custom block overlay image file to my dot.png",
          "§eEnable the BlockOverlay module to display your overlay on blocks!"},
         ""},
        {".sethit hit.ogg",
         {"§aSuccessfully set custom hit sound audio file to hit.ogg",
          "§eEnable the CustomHitSound module and hit some damageable entity to play the custom hit sound!"},
         ""},
        {".setcrosshair late.PNG", {"§cImage format not supported! Use PNG, JPG/JPEG or TGA!"}, ""},
        {".setcrosshair no.jpeg",
         {"§cCustom crosshair file not found: no.jpeg! Folder has been copied to your clipboard"},
         crosshairs},
        {".setoverlay folder.png",
         {"§cCustom block overlay file not found: folder.png! Folder has been copied to your clipboard"},
         overlays},
        {".sethit {}.mp3",
         {"§cCustom hit sound file not found: {}.mp3! Folder has been copied to your clipboard"},
         audio},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(run(row.line), row.answer) << row.line;
        EXPECT_EQ(takeClipboard(), row.clipboard) << row.line;
    }
    moduleManager().getModule<CustomHitSound>()->setEnabled(true);
    EXPECT_EQ(run(".sethit hit.ogg").size(), 1U) << "it is on";
    takeChat();

    restart();
    EXPECT_EQ(moduleManager().getModule<CustomCrosshair>()->fileName(), "my dot.png");
    EXPECT_EQ(moduleManager().getModule<BlockOverlay>()->fileName(), "my dot.png");
    EXPECT_EQ(moduleManager().getModule<CustomHitSound>()->fileName(), "hit.ogg");
}

TEST_F(FileCommandsTest, AModuleLooksForItsFileWhenItIsSwitchedOn) {
    auto crosshair = moduleManager().getModule<CustomCrosshair>();
    crosshair->setEnabled(true);
    EXPECT_FALSE(crosshair->isEnabled());
    EXPECT_THAT(takeChat(), ElementsAre(HasSubstr("Custom crosshair file not found: crosshair.png!")));
    EXPECT_EQ(takeClipboard(), ClientPaths::crosshair().string());

    // A name out of a config is no way out of the folder either.
    writeFile(ClientPaths::root() / "out.png", "");
    auto overlay = moduleManager().getModule<BlockOverlay>();
    overlay->setFileName("../../out.png");
    overlay->setEnabled(true);
    EXPECT_FALSE(overlay->isEnabled());
    EXPECT_THAT(takeChat(), ElementsAre(HasSubstr("Custom overlay file not found: ../../out.png!")));

    auto sound = moduleManager().getModule<CustomHitSound>();
    sound->setEnabled(true);
    EXPECT_TRUE(sound->isEnabled()) << "each hit looks again";
    EXPECT_THAT(takeChat(), ElementsAre(HasSubstr("Place it in " + ClientPaths::root().string() + "Audio!")));

    writeFile(ClientPaths::crosshair() / "crosshair.png", "");
    crosshair->setEnabled(true);
    EXPECT_TRUE(crosshair->isEnabled());
    // The file is looked for by its stored name when a config switches the module on.
    writeFile(ClientPaths::crosshair() / "other.png", "");
    crosshair->setFileName("other.png");
    fs::remove(ClientPaths::crosshair() / "crosshair.png");
    run(".cfg new kept");
    run(".unbind all");
    crosshair->setEnabled(false);
    crosshair->setFileName("crosshair.png");
    run(".cfg load kept");
    EXPECT_TRUE(crosshair->isEnabled());
}

TEST_F(FileCommandsTest, ConfigsAreManagedFromTheChat) {
    auto zoom = moduleManager().getModule<Zoom>();
    zoom->setKey(67);
    EXPECT_THAT(run(".config n pvp"), testing::Contains("§aSuccessfully created config §7pvp§a!"));
    zoom->setKey(68);
    EXPECT_THAT(run(".config s"), ElementsAre("§aSuccessfully saved config §7pvp§a!"));
    run(".config l default");
    EXPECT_EQ(zoom->getKey(), 67);
    EXPECT_THAT(run(".cfg list"), ElementsAre("§6Configs: §adefault.conf, pvp.conf"));
    run(".cfg rename solo");
    EXPECT_THAT(run(".cfg d pvp"), ElementsAre("§aDeleted config §7pvp§c!"));

    const std::vector<std::string> before = files();
    for (const char* line : {".cfg", ".cfg load", ".cfg new ", ".cfg delete", ".cfg rename", ".cfg backup solo"}) {
        EXPECT_THAT(run(line), ElementsAre("§c§lUsage: §r.config <load|new|save|delete|migrate|list|rename> [name]"))
            << line;
    }
    EXPECT_EQ(files(), before);
    EXPECT_EQ(configManager().name(), "solo");

    writeFile(ClientPaths::root() / "old.h", R"({"prefix":"!"})");
    EXPECT_THAT(run(".cfg migrate info"), ElementsAre(HasSubstr("§6Copies old configs (.h)")));
    EXPECT_EQ(files().size(), before.size() + 1);
    EXPECT_THAT(run(".cfg migrate"), testing::Contains("§aSuccessfully migrated configs!"));

    fs::remove_all(ClientPaths::configs());
    EXPECT_THAT(run(".cfg list"), ElementsAre("§cNo configs found"));

    fs::create_directories(ClientPaths::configs());
    std::string all = "§6Configs: §a";
    for (int i = 100; i < 200; ++i) {
        const std::string name = std::string(61, 'n') + std::to_string(i) + ".conf";
        writeFile(ClientPaths::configs() / name, "{}");
        all += (i == 100 ? "" : ", ") + name;
    }
    const std::vector<std::string> lines = run(".cfg list");
    EXPECT_THAT(lines, testing::Each(testing::SizeIs(testing::Le(4096U)))) << "the chat drops what is longer";
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0] + ", " + lines[1].substr(std::strlen("§a")), all);
}

TEST_F(FileCommandsTest, TheDodgeListIsAFile) {
    const fs::path file = ClientPaths::root() / "dodged.txt";
    EXPECT_THAT(run(".dodge list"), ElementsAre("§cNobody is dodged"));
    EXPECT_THAT(run(".dodge add Bob"), ElementsAre("§aBob is now dodged"));
    EXPECT_THAT(run(".dodge add xBOBBY"), ElementsAre("§cxBOBBY is already dodged"));
    run(".dodge add Two Words");
    EXPECT_EQ(readFile(file), "Bob\nTwo Words\n");

    writeFile(file, "Bob\r\n\nTwo Words\nEve"); // as an editor leaves it
    run(".dodge add Mallory");
    EXPECT_TRUE(dodgeList().isDodged("eve"));
    EXPECT_THAT(run(".dodge list"), ElementsAre("§6Dodged:", "§6Bob", "§6Two Words", "§6Eve", "§6Mallory"));
    EXPECT_THAT(run(".dodge remove bob"), ElementsAre("§cbob isn't dodged"));
    EXPECT_THAT(run(".dodge remove Two Words"), ElementsAre("§aTwo Words isn't dodged anymore"));
    EXPECT_EQ(readFile(file), "Bob\nEve\nMallory\n");
    EXPECT_THAT(run(".dodge clear"), ElementsAre("§aCleared dodged"));
    EXPECT_FALSE(fs::exists(file));

    // An empty name would stand in every other; one of two lines would be two.
    for (const char* line : {".dodge", ".dodge add", ".dodge add ", ".dodge add a\nb", ".dodge tidy"}) {
        EXPECT_THAT(run(line), ElementsAre("§c§lUsage: §r.dodge <add|list|remove|clear> [player]")) << line;
    }
    EXPECT_FALSE(dodgeList().isDodged("anyone"));
}

TEST_F(FileCommandsTest, ADodgeListThatCanNotBeStoredStaysAsItIs) {
    const fs::path file = ClientPaths::root() / "dodged.txt";
    const auto refused = ElementsAre("§cCould not change the dodge list!");
    writeFile(file, "Bob\nEve\n");
    {
        const FullDisk full;
        EXPECT_THAT(run(".dodge add Mallory"), refused);
        EXPECT_THAT(run(".dodge remove Eve"), refused);
    }
    EXPECT_EQ(readFile(file), "Bob\nEve\n");
    EXPECT_THAT(dodgeList().names(), ElementsAre("Bob", "Eve"));

    const std::string nearlyTooBig = "Bob\n" + std::string(1024 * 1024 - 6, 'x') + '\n';
    writeFile(file, nearlyTooBig);
    EXPECT_THAT(run(".dodge add Mallory"), refused);
    EXPECT_TRUE(readFile(file) == nearlyTooBig) << "more than that could not be read again";
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_THAT(run(".dodge add Mallory"), refused);
    EXPECT_THAT(run(".dodge list"), ElementsAre("§cCould not read the dodge list!"));
    EXPECT_THAT(run(".dodge clear"), ElementsAre("§aCleared dodged"));
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
} // namespace velmor::test
