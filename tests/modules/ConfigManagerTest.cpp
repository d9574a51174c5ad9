#include "modules/ConfigManager.h"

#include "modules/CommandPrefix.h"
#include "tests/modules/ModulesFixture.h"
#include "tests/support/FullDisk.h"

#include <csignal>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace velmor {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using test::readFile;
using test::RecordingModule;
using test::writeFile;
using testing::ElementsAre;

class Lamp final : public RecordingModule {
public:
    static constexpr std::string_view className = "Lamp";
    Lamp() : RecordingModule("Lamp", 0) { addFloat("Size", "", &size, 0.5F, 2.0F); }

    float size{0.8F};
};

class Bell final : public RecordingModule {
public:
    static constexpr std::string_view className = "Bell";
    Bell() : RecordingModule("Bell", 0) {}
};

const std::string defaults = R"({
    "Bell": {
        "Visible": true,
        "enabled": false,
        "favorite": false,
        "keybind": 0
    },
    "Lamp": {
        "Size": 0.800000011920929,
        "Visible": true,
        "enabled": false,
        "favorite": false,
        "keybind": 0
    },
    "from": "Velmor",
    "prefix": "."
}
)";

class ConfigManagerTest : public ModulesFixture {
protected:
    ConfigManagerTest() {
        moduleManager().initModules([](ModuleManager& manager) {
            manager.addModule<Lamp>();
            manager.addModule<Bell>();
        });
        lamp = moduleManager().getModule<Lamp>().get();
        bell = moduleManager().getModule<Bell>().get();
        game.enterWorld();
    }

    static fs::path file(const std::string& name) { return ClientPaths::configs() / (name + ".conf"); }
    static Json stored(const std::string& name) { return Json::parse(readFile(file(name))); }
    static std::vector<std::string> filesInConfigs() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(ClientPaths::configs())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    ConfigManager config;
    Lamp* lamp{};
    Bell* bell{};
};

TEST_F(ConfigManagerTest, ConfigsAreLeftCopiedResetAndComeBackTo) {
    config.init();
    takeChat();

    lamp->size = 1.5F;
    commandPrefix = '!';
    config.load("copy", {.create = true});
    EXPECT_EQ(config.name(), "copy");
    EXPECT_THAT(takeChat(),
                ElementsAre("§aSuccessfully saved config §7default§a!", "§aSuccessfully saved config §7copy§a!",
                            "§aSuccessfully created config §7copy§a!",
                            "§eEnter \"§f!config load default§e\" to load your old config!"));
    EXPECT_EQ(stored("copy"), stored("default"));
    EXPECT_EQ(stored("copy")["Lamp"]["Size"], 1.5);

    lamp->size = 2.0F;
    config.load("copy");
    EXPECT_EQ(lamp->size, 1.5F) << "the same config loads again, without a save";
    EXPECT_THAT(takeChat(), ElementsAre("§aSuccessfully loaded config §7copy§a!"));

    lamp->size = 2.0F;
    config.load("clean", {.create = true, .reset = true});
    EXPECT_EQ(readFile(file("clean")), defaults);
    EXPECT_EQ(stored("copy")["Lamp"]["Size"], 2.0);
    EXPECT_EQ(stored("copy")["prefix"], "!");
    EXPECT_EQ(commandPrefix, '.');

    lamp->size = 1.25F;
    takeChat();
    config.load("nowhere");
    EXPECT_THAT(takeChat(), ElementsAre("§cCould not load config §7nowhere§c!"));
    EXPECT_EQ(config.name(), "clean");
    EXPECT_EQ(lamp->size, 1.25F);
    config.load("default", {.skipSave = true});
    EXPECT_EQ(readFile(file("clean")), defaults) << "nothing is saved on leaving";
    EXPECT_EQ(lamp->size, 1.5F);
}

TEST_F(ConfigManagerTest, WhatNoModuleKnowsStaysInTheFile) {
    writeFile(file("default"),
              R"({"Lamp":{"Size":9,"old":1},"Bell":{"enabled":true,"favorite":null},"zoo":[1,{"a":2}],)"
              R"("from":"elsewhere"} and more)");
    bell->favorite = true;
    config.init();
    EXPECT_EQ(lamp->size, 2.0F);
    EXPECT_EQ(bell->switches, "+");
    const Json now = stored("default");
    EXPECT_EQ(now["zoo"].dump(), R"([1,{"a":2}])");
    EXPECT_EQ(now["from"], "Velmor");
    EXPECT_EQ(now["Bell"]["favorite"], true);
    EXPECT_FALSE(now["Lamp"].contains("old"));
    EXPECT_THAT(filesInConfigs(), ElementsAre("default.conf"));
}

TEST_F(ConfigManagerTest, ThePrefixIsTheFirstByteOfItsText) {
    const struct {
        const char* stored;
        char prefix;
    } cases[] = {
        {R"({"prefix":"!"})", '!'},
        {R"({"prefix":""})", '.'},
        {"{}", '.'},
        {"", '.'},
        {R"({"prefix":"#", )", '#'},
        {R"({"prefix":5})", '.'},
        {R"({"prefix":"é"})", '.'},
        {R"({"prefix":" "})", '.'},
        {R"({"prefix":"\t"})", '.'},
        {R"({"prefix":"/é"})", '/'},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored);
        commandPrefix = '~';
        writeFile(file("default"), row.stored);
        config.init();
        EXPECT_EQ(commandPrefix, row.prefix);
    }
    commandPrefix = '\xC2';
    config.save();
    EXPECT_NO_THROW(stored("default")) << "half a character is written as something that reads";
}

TEST_F(ConfigManagerTest, FilesThatDoNotReadWholeAreKept) {
    const struct {
        const char* what;
        std::string text;
        bool bellIsOn;
    } cases[] = {
        {"cut off", R"({"Bell":{"enabled":true},"Lamp":{"Si)", true},
        {"no JSON", "Lamp = 1", false},
        {"a number beyond all", R"({"Bell":{"enabled":true},"Clock":{"Size":1e999}})", true},
        {"brackets alone", std::string(1'000'000, '['), false},
        {"nested in an unknown key",
         R"({"Bell":{"enabled":true},"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", false},
        {"far too big", R"({"x":")" + std::string(50'000'000, 'x') + "\"}", false},
        {"a wrong type", R"({"Bell":{"enabled":true},"Lamp":{"Size":"huge"}})", true},
        {"a wrong colour of prefix", R"({"Bell":{"enabled":true},"prefix":{}})", true},
        {"not text", std::string("{\"Bell\":{\"enabled\":true},\"\xFF\0\":1}", 31), true},
    };
    int number = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        bell->enabled.set(false);
        lamp->size = 1.5F;
        writeFile(file("default"), row.text);
        config.init();
        EXPECT_EQ(bell->isEnabled(), row.bellIsOn);
        EXPECT_EQ(lamp->size, 0.8F);
        config.save();
        EXPECT_EQ(stored("default")["Bell"]["enabled"], row.bellIsOn);
        ++number;
        EXPECT_TRUE(readFile(file("default") += number == 1 ? ".broken" : ".broken" + std::to_string(number)) ==
                    row.text);
        config.save();
        EXPECT_EQ(filesInConfigs().size(), static_cast<std::size_t>(number) + 1) << "it is kept once";
    }

    fs::remove(file("default"));
    fs::create_directories(file("default") / "inside");
    config.init();
    EXPECT_EQ(stored("default")["Lamp"]["Size"], 0.800000011920929) << "a folder steps aside too";
}

TEST_F(ConfigManagerTest, WhatIsOfTheWrongTypeIsNamed) {
    writeFile(file("bad"), R"({"Lamp":{"keybind":"L"},"Bell":{"keybind":66},"prefix":5})");
    takeChat();
    config.load("bad");
    EXPECT_THAT(takeChat(),
                ElementsAre("§aSuccessfully saved config §7default§a!",
                            "§cNot all of config §7bad§c could be read. At their defaults: §7Lamp, prefix",
                            "§aSuccessfully loaded config §7bad§a!", testing::HasSubstr("load your old config")));
    EXPECT_EQ(lamp->getKey(), 0);
    EXPECT_EQ(bell->getKey(), 66);
    config.load("other", {.create = true});
    EXPECT_THAT(filesInConfigs(), ElementsAre("bad.conf", "bad.conf.broken", "default.conf", "other.conf"));
}

TEST_F(ConfigManagerTest, NamesStayInTheFolder) {
    config.init();
    writeFile(ClientPaths::root() / "outside.conf", R"({"Bell":{"enabled":true}})");
    fs::create_directories(ClientPaths::configs() / "inner");
    writeFile(ClientPaths::configs() / "inner" / "x.conf", R"({"Bell":{"enabled":true}})");
    const std::string names[] = {"../outside", "inner/x", "..\\outside",
                                 "..",         ".",       (folder / "absolute").string(),
                                 "a\nb",       "c:d",     std::string("a\0b", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        for (const bool create : {false, true}) {
            takeChat();
            config.load(name, {.create = create, .reset = create});
            EXPECT_THAT(takeChat(), ElementsAre("§cCould not load config §7" + name + "§c!"));
        }
    }
    config.load(std::string(5000, 'x'));
    EXPECT_THAT(filesInConfigs(), ElementsAre("default.conf", "inner"));
    EXPECT_FALSE(bell->isEnabled());
    EXPECT_EQ(config.name(), "default");

    config.load(std::string(5000, 'x'), {.create = true});
    EXPECT_EQ(config.name(), "default") << "it could not be made";
    config.load("name of two words..", {.create = true});
    EXPECT_THAT(filesInConfigs(), ElementsAre("default.conf", "inner", "name of two words...conf"));
}

TEST_F(ConfigManagerTest, ConfigsAreDeletedAndRenamed) {
    config.load("default", {.create = true});
    config.load("old", {.create = true});
    takeChat();

    config.remove("missing");
    config.remove("../logs.txt");
    fs::create_directory(file("folder"));
    config.remove("folder");
    for (const std::string& line : takeChat()) {
        EXPECT_THAT(line, testing::StartsWith("§cCould not delete config §7"));
    }
    config.remove("old");
    EXPECT_THAT(takeChat(), ElementsAre("§aDeleted config §7old§c!"));
    config.save();
    EXPECT_TRUE(fs::exists(file("old"))) << "the current config is only gone until it is saved again";

    config.rename("new");
    EXPECT_EQ(config.name(), "new");
    EXPECT_FALSE(fs::exists(file("old")));
    EXPECT_THROW(config.rename("default"), fs::filesystem_error) << "that one would be lost";
    EXPECT_THROW(config.rename("../out"), fs::filesystem_error);
    EXPECT_EQ(config.name(), "new");
    EXPECT_THAT(filesInConfigs(), ElementsAre("default.conf", "folder.conf", "new.conf"));
}

TEST_F(ConfigManagerTest, OldFilesAreBroughtOver) {
    config.load("default", {.create = true});
    config.load("other", {.create = true});
    writeFile(ClientPaths::root() / "old.name.h", R"({"Lamp": {"Size": 2.0}})");
    writeFile(ClientPaths::root() / "default.h", R"({"Lamp": {"Size": 1.5}})");
    fs::create_directory(ClientPaths::root() / "folder.h");
    writeFile(ClientPaths::skins() / "deep.h", "{}");

    EXPECT_TRUE(config.migrate());
    EXPECT_EQ(config.name(), "default");
    EXPECT_EQ(lamp->size, 1.5F) << "what was set before is not saved over what was brought";
    EXPECT_THAT(filesInConfigs(), ElementsAre("default.conf", "old.name.conf", "other.conf"));
}

TEST_F(ConfigManagerTest, AKillAtAnyMomentLeavesAWholeConfig) {
    config.load("default", {.create = true});
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (;; lamp->size = lamp->size == 1.0F ? 2.0F : 1.0F) {
                config.save();
            }
        }
        // Long enough for some saves; where in one of them it ends is left to chance.
        usleep(static_cast<useconds_t>(500 + 97 * round));
        kill(writer, SIGKILL);
        ASSERT_EQ(waitpid(writer, nullptr, 0), writer);
        const Json whole = Json::parse(readFile(file("default")), nullptr, false);
        ASSERT_TRUE(whole.is_object()) << "round " << round;
        ASSERT_TRUE(whole.contains("prefix")) << "round " << round;
    }
}

TEST_F(ConfigManagerTest, WhatCanNotBeWrittenIsToldAndNothingIsLost) {
    config.init();
    const std::string before = readFile(file("default"));
    lamp->size = 1.5F;
    takeChat();
    {
        const test::FullDisk full;
        EXPECT_FALSE(config.save());
        config.saveAs("other");
        config.load("new", {.create = true, .reset = true});
        config.load("new", {.create = true, .skipSave = true, .reset = true});
    }
    EXPECT_THAT(takeChat(), ElementsAre("§cCould not save config §7default§c!", "§cCould not save config §7other§c!",
                                        "§cCould not save config §7default§c!", "§cCould not load config §7new§c!",
                                        "§cCould not save config §7new§c!"));
    EXPECT_EQ(config.name(), "default");
    EXPECT_EQ(lamp->size, 1.5F);
    EXPECT_EQ(readFile(file("default")), before);

    writeFile(file("default"), "{");
    config.load("default");
    {
        const test::FullDisk full;
        EXPECT_FALSE(config.save());
    }
    EXPECT_EQ(readFile(file("default")), "{") << "what didn't read is still in its place";
    EXPECT_TRUE(config.save(SaveNotice::None));

    const std::string nearlyTooBig = R"({"x":")" + std::string(8 * 1024 * 1024 - 10, 'x') + "\"}";
    writeFile(file("big"), nearlyTooBig);
    config.load("big");
    takeChat();
    EXPECT_FALSE(config.save());
    EXPECT_THAT(takeChat(), ElementsAre("§cCould not save config §7big§c!"));
    EXPECT_TRUE(readFile(file("big")) == nearlyTooBig) << "more than that could not be loaded again";
    EXPECT_THAT(filesInConfigs(), ElementsAre("big.conf", "default.conf", "default.conf.broken"));
}

TEST_F(ConfigManagerTest, ALinkedConfigStaysOne) {
    fs::create_symlink("../linked.conf", file("default"));
    config.init();
    lamp->size = 1.5F;
    config.save();
    EXPECT_TRUE(fs::is_symlink(file("default")));
    EXPECT_THAT(readFile(ClientPaths::root() / "linked.conf"), testing::HasSubstr("1.5"));

    writeFile(ClientPaths::root() / "linked.conf", "{");
    config.load("default");
    config.save();
    EXPECT_TRUE(fs::is_symlink(file("default")));
    EXPECT_EQ(readFile(ClientPaths::root() / "linked.conf.broken"), "{");
}

} // namespace
} // namespace velmor
