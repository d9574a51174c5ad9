#include "sandbox/entries/Entries.h"
#include "tests/client/ClientFixture.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class LifecycleTest : public ClientTest {
protected:
    static std::size_t threadCount() {
        const std::filesystem::directory_iterator tasks("/proc/self/task");
        return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
    }

    /// Changes a game function's tag, by which alone it can be found.
    static void breakSignature(void* entry) {
        auto* const tag = static_cast<char*>(entry) + 4;
        // Not by a plain store: the thread sanitizer has no notes of code that it could write to.
        std::fstream memory("/proc/self/mem", std::ios::in | std::ios::out | std::ios::binary);
        memory.seekp(static_cast<std::streamoff>(reinterpret_cast<std::uintptr_t>(tag)));
        memory.put(static_cast<char>(~*tag));
        ASSERT_TRUE(memory.flush());
    }
};

TEST_F(LifecycleTest, AFirstStartMakesTheFoldersLogsAndWritesTheDefaults) {
    loadClient();
    run("run 1");

    for (const char* folder : {"Skins", "Configs", "Audio", "Screenshots", "Images/Crosshair", "Images/BlockOverlay"}) {
        EXPECT_TRUE(std::filesystem::is_directory(root() / folder)) << folder;
    }
    EXPECT_THAT(file("logs.txt"), AllOf(HasSubstr("1.21.44\n"), Not(HasSubstr("No hook"))));
    EXPECT_EQ(config().at("FPS").at("enabled"), false);
    EXPECT_EQ(config().at("prefix"), ".");
    EXPECT_THAT(clientTexts(), ElementsAre(StartsWith("Velmor is on."),
                                           "§lNotification§r\nInjected Velmor! Press L ingame to open the ClickGUI"));
}

TEST_F(LifecycleTest, AnotherGameVersionIsAWarningAndNoMore) {
    run("set game.version [1,21,5000,0]");
    startInWorld();
    EXPECT_THAT(file("logs.txt"), HasSubstr("Warning"));
    EXPECT_EQ(codeState().at("text"), false) << "the hooks are on all the same";
}

TEST_F(LifecycleTest, NothingIsTouchedBeforeTheGameHasStarted) {
    run("set game.starting true");
    run(std::string("client ") + VELMOR_LIBRARY);
    run("run 30");
    EXPECT_EQ(codeState().at("text"), true);
    EXPECT_FALSE(std::filesystem::exists(root() / "Configs" / "default.conf"));
    run("set game.starting false");
    run("client wait");
    EXPECT_EQ(codeState().at("text"), false);
}

TEST_F(LifecycleTest, AnEjectLeavesNoTraceAndTheNextStartFindsEverythingAsItWas) {
    const std::size_t threads = threadCount();
    writeConfig({{"FPS", {{"enabled", true}, {"keybind", 70}}}});
    startInWorld();
    ASSERT_THAT(clientTexts(), Contains(StartsWith("[FPS: ")));

    eject();
    EXPECT_EQ(threadCount(), threads);
    EXPECT_EQ(codeState().at("text"), true);
    EXPECT_THAT(run("query chat").at("lines").dump(), HasSubstr("Ejected!"));
    EXPECT_EQ(file("server.txt"), "null\n");
    EXPECT_EQ(file("name.txt"), "null\n");
    run("run 2");
    EXPECT_THAT(clientOps(), IsEmpty());

    startInWorld();
    EXPECT_THAT(clientTexts(), Contains(StartsWith("[FPS: ")));
    EXPECT_EQ(config().at("FPS").at("keybind"), 70);
}

TEST_F(LifecycleTest, FiftyTimesInAndOut) {
    writeConfig({{"FPS", {{"enabled", true}}}});
    run("world enter");
    const std::size_t threads = threadCount();
    for (int round = 0; round < 50; ++round) {
        loadClient();
        run("run 3");
        ASSERT_THAT(clientTexts(), Contains(StartsWith("[FPS: "))) << "round " << round;
        eject();
        ASSERT_EQ(codeState().at("text"), true) << "round " << round;
        ASSERT_EQ(threadCount(), threads) << "round " << round;
    }
}

TEST_F(LifecycleTest, AFolderThatCannotBeMadeEndsTheStartAndLeavesTheGameAlone) {
    std::filesystem::create_directories(root().parent_path());
    writeFile(root(), "in the way");
    run(std::string("client ") + VELMOR_LIBRARY);
    EXPECT_FALSE(run("client wait").at("loaded").get<bool>());
    play("world enter\nrun 10");
    EXPECT_EQ(codeState().at("text"), true);
    EXPECT_EQ(readFile(root()), "in the way");
}

TEST_F(LifecycleTest, StatusFilesFollowThePlayer) {
    loadClient();
    run("run 1");
    EXPECT_EQ(file("server.txt"), "null\n");
    run("set user.name \"Alex\"");

    play("world enter\nrun 1");
    EXPECT_EQ(file("server.txt"), "Local world\n");
    EXPECT_EQ(file("name.txt"), "Alex\n");
    play("world leave\nrun 1");
    EXPECT_EQ(file("server.txt"), "null\n");
    play("server play.example.net 19132\nrun 1");
    EXPECT_EQ(file("server.txt"), "play.example.net\n");

    writeFile(root() / "server.txt", "untouched");
    run("run 20");
    EXPECT_EQ(file("server.txt"), "untouched") << "written only when the player comes or goes";
}

TEST_F(LifecycleTest, ASignatureThatIsMissingCostsItsFeatureAlone) {
    breakSignature(reinterpret_cast<void*>(&game_keyEvent));
    writeConfig({{"FPS", {{"enabled", true}, {"keybind", 70}}}});
    startInWorld();
    run("key 70 tap");
    run("run 1");
    EXPECT_THAT(clientTexts(), Contains(StartsWith("[FPS: "))) << "no key reaches the client, all else does";
    EXPECT_THAT(run("query input").at("events").dump(), HasSubstr("70"));
    EXPECT_THAT(file("logs.txt"), HasSubstr("No hook on a8ee5edaf955de24: it was not found\n"))
        << "named by the hash of its name";
}

} // namespace
} // namespace velmor::test
