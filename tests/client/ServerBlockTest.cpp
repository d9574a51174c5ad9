#include "sandbox/entries/Entries.h"
#include "sandbox/platform/GameClock.h"
#include "tests/client/ClientFixture.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <optional>

namespace velmor::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class ServerBlockTest : public ClientTest {
protected:
    const std::string barred_ = "FPS is blocked on this server!";
    std::optional<LoopbackServer> web_;

    void start() {
        {
            const sandbox::clock::OwnThreads ofTheServer;
            web_.emplace(std::map<std::string, Reply>{
                {"/blocked_modules.json", Reply::ok(R"({"strict": ["fps", "None such"]})")}});
        }
        writeConfig({{"FPS", {{"enabled", true}, {"keybind", 70}}}, {"Clock", {{"enabled", true}}}});
        run("set web.server \"" + web_->address() + '"');
        loadClient();
    }
};

TEST_F(ServerBlockTest, WhatAServerDoesNotWantGoesOffOnTheWayThere) {
    start();
    EXPECT_THAT(shown(), Not(HasSubstr(barred_)));
    run("server play.strict.net");
    EXPECT_THAT(file("logs.txt"), HasSubstr("Disabled FPS")) << "before the first frame of the world";
    EXPECT_THAT(shown(),
                AllOf(HasSubstr("§lModule blocked§r\n" + barred_), Not(HasSubstr("[FPS: ")), HasSubstr("[Clock: ")))
        << "one module is off, the other isn't";

    run("key 70 tap");
    EXPECT_THAT(run("query chat").at("lines").dump(), HasSubstr(barred_));
    EXPECT_THAT(shown(), Not(HasSubstr("[FPS: ")));

    play("server play.open.net\nkey 70 tap");
    EXPECT_THAT(shown(), HasSubstr("[FPS: "));
}

TEST_F(ServerBlockTest, NoAddressHurts) {
    start();
    const std::string addresses[] = {"", std::string(1 << 20, 's'), std::string("strict\0net", 10), "\xFF\xC2strict",
                                     "../../%s{}"};
    for (const std::string& address : addresses) {
        game_connectToServer(nullptr, nullptr, nullptr, nullptr, &address);
        run("run 2");
    }
    game_connectToServer(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_THAT(shown(), HasSubstr(barred_)) << "two of them name the server";
}

} // namespace
} // namespace velmor::test
