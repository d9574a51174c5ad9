#include "sandbox/entries/Entries.h"
#include "tests/client/ClientFixture.h"
#include "tests/client/ThreadLimit.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <utility>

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
    bringIn();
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

TEST_F(LifecycleTest, FiftyTimesInAndOutOfAGameThatGoesOn) {
    writeConfig({{"FPS", {{"enabled", true}}}});
    run("world enter");
    const std::size_t threads = threadCount();
    for (int round = 0; round < 50; ++round) {
        bringIn();
        for (int i = 0; i < 20; ++i) {
            play("chat hello\npacket 9 type=1 sourceName=\"Alex\" message=\"hi\"\npacket 27 actorId=1 event=2\n"
                 "key 87 tap\nmouse turn 3 1\nmouse click 1\nwheel up\nrun 1");
        }
        ASSERT_TRUE(run("client wait").at("loaded").get<bool>());
        run("run 3");
        ASSERT_THAT(clientTexts(), Contains(StartsWith("[FPS: "))) << "round " << round;
        eject();
        ASSERT_EQ(codeState().at("text"), true) << "round " << round;
        ASSERT_EQ(threadCount(), threads) << "round " << round;
        // Or the chat and the packets would fill the memory.
        play("query sent\nquery input\nworld leave\nworld enter");
    }
}

TEST_F(LifecycleTest, AFolderThatCannotBeMadeEndsTheStartAndLeavesTheGameAlone) {
    std::filesystem::create_directories(root().parent_path());
    writeFile(root(), "in the way");
    bringIn();
    EXPECT_FALSE(run("client wait").at("loaded").get<bool>());
    play("world enter\nrun 10");
    EXPECT_EQ(codeState().at("text"), true);
    EXPECT_EQ(readFile(root()), "in the way");

    std::filesystem::remove(root());
    std::filesystem::create_directories(root());
    writeFile(root() / "Skins", "in the way");
    bringIn();
    EXPECT_FALSE(run("client wait").at("loaded").get<bool>());
    EXPECT_THAT(file("logs.txt"), HasSubstr("Skins")) << "from its second folder on it can be told";
}

TEST_F(LifecycleTest, AnEjectEndsWhateverOneOfItsStepsMeets) {
    for (const bool deadLink : {false, true}) {
        std::filesystem::remove_all(root() / "Configs");
        startInWorld();
        std::filesystem::remove_all(root() / "Configs");
        if (deadLink) {
            std::filesystem::create_symlink("nowhere/at/all", root() / "Configs");
        } else {
            writeFile(root() / "Configs", "in the way");
        }
        eject();
        EXPECT_EQ(codeState().at("text"), true);
        EXPECT_THAT(file("logs.txt"), HasSubstr("A step of the eject failed"));
        EXPECT_THAT(run("query chat").at("lines").dump(), HasSubstr("Ejected!"));
    }
}

// A library that is loaded before the game comes to itself.
TEST_F(LifecycleTest, AGameWithoutItsRootOrItsFirstClientIsWaitedFor) {
    velmor::GameRoot* const root = std::exchange(velmor::data_gameAppPointer, nullptr);
    auto& clients = root->app->main->clients();
    velmor::GameClient* const first = std::exchange(clients[0], nullptr);
    bringIn();
    run("run 10");
    EXPECT_THAT(file("logs.txt"), HasSubstr("it has no root yet"));
    velmor::data_gameAppPointer = root;
    run("run 10");
    EXPECT_THAT(file("logs.txt"), HasSubstr("it has no client yet"));
    EXPECT_EQ(codeState().at("text"), true) << "no hook without a client";
    clients[0] = first;
    EXPECT_TRUE(run("client wait").at("loaded").get<bool>());
    run("run 1");
    EXPECT_THAT(clientTexts(), Contains(StartsWith("Velmor is on.")));
}

TEST_F(LifecycleTest, AStartThatCannotHaveItsThreadsLeavesTheGameAlone) {
    for (const int refused : {2, 3, 4, 5, 6}) {
        refuseThread(refused);
        bringIn();
        play("client wait\nrun 60\nworld enter\nrun 2");
        const std::string told = file("logs.txt");
        if (codeState().at("text").get<bool>()) {
            EXPECT_THAT(told, HasSubstr("The system has no thread left for the client")) << refused;
            EXPECT_FALSE(run("client wait").at("loaded").get<bool>()) << refused;
        } else {
            eject(); // one that it can do without, or that is for leaving
        }
        EXPECT_TRUE(threadWasRefused()) << refused;
        run("world leave");
    }
}

TEST_F(LifecycleTest, ALoaderThatClosesTheLibraryLeavesTheClientWhereItIs) {
    for (const bool inWorld : {false, true}) {
        writeConfig({{"FPS", {{"enabled", true}}}});
        if (inWorld) {
            run("world enter");
        }
        loadClient();
        void* const library = dlopen(VELMOR_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        dlclose(library);
        dlclose(library); // now the loader's own
        run("run 3");
        EXPECT_FALSE(clientTexts().empty());
        eject();
        EXPECT_EQ(codeState().at("text"), true);
    }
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
