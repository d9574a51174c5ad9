#include "core/detours/PacketDetours.h"

#include "core/Client.h"
#include "core/hooks/HookLibrary.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/Packets.h"
#include "core/host/RegisterSignatures.h"
#include "core/signatures/SignatureRegistry.h"
#include "modules/ModuleManager.h"
#include "sandbox/script/ScriptRunner.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::test {
namespace {

using testing::ElementsAre;

/// Writes down what goes by, and keeps texts of one kind from the game.
class Eavesdropper final : public Module {
public:
    static constexpr std::string_view className{"class Eavesdropper"};

    Eavesdropper() : Module(0, 0, "") {}
    std::string getName() const override { return "Eavesdropper"; }

    void onPacketReceive(Packet* packet, bool* cancel) override {
        received.push_back(packet->getId());
        if (packet->getId() == TextPacket::id) {
            *cancel = static_cast<TextPacket&>(*packet).message.starts_with("advertisement");
        }
    }
    void onPacketSend(Packet* packet) override { sent.push_back(packet->getId()); }

    std::vector<std::int32_t> received;
    std::vector<std::int32_t> sent;
};

/// The game with the packet hooks on it, and one module. The game goes first, so that its code is its own at the end.
class PacketDetoursTest : public testing::Test {
protected:
    PacketDetoursTest() {
        registerSignatures();
        SignatureRegistry::instance().resolveAll();
        hookLibraryInit();
        GameMain& main = *(*game::gameAppPointer())->app->main;
        client.gameMain = &main;
        client.gameClient = main.clients()[0];
        moduleManager().initModules([](ModuleManager& manager) { manager.addModule<Eavesdropper>(); });
        module_ = moduleManager().getModule<Eavesdropper>();
        module_->enabled.set(true);
        installPacketHooks();
        installSendHook();
        switchAllHooks(HookState::Enabled);
        run("world enter");
        eavesdropper().received.clear();
    }
    ~PacketDetoursTest() override {
        switchAllHooks(HookState::Disabled);
        hookLibraryUninit();
        waitUntilHooksUnused({});
        clearPacketHooks();
        module_.reset();
        moduleManager().removeAll();
        moduleManager().releaseRetired();
    }

    nlohmann::json run(const std::string& command) {
        auto answer = nlohmann::json::parse(runner_.execute(command));
        EXPECT_TRUE(answer.at("ok").get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    std::vector<std::string> chat() { return run("query chat").at("lines"); }
    [[nodiscard]] Eavesdropper& eavesdropper() { return *module_; }

private:
    sandbox::ScriptRunner runner_{{{1280, 720}, 2, sandbox::FontMode::Fixed}};
    std::shared_ptr<Eavesdropper> module_;
};

TEST_F(PacketDetoursTest, EveryIdWithAHandlerOfItsOwnIsSeenOnceAndHandledAsBefore) {
    std::vector<std::int32_t> expected;
    for (std::int32_t id = 1; id <= 125; ++id) {
        std::shared_ptr<Packet> packet;
        game::createPacket(&packet, id);
        if (packet->handler != nullptr) {
            expected.push_back(id);
            run("packet " + std::to_string(id));
            EXPECT_EQ(run("query view").at("lastPacketHandled"), id);
        }
    }
    EXPECT_EQ(expected.size(), 117U);
    EXPECT_EQ(eavesdropper().received, expected);
}

TEST_F(PacketDetoursTest, WhatIsCancelledNeverReachesTheGame) {
    run(R"(packet 9 message="advertisement: buy this")");
    run(R"(packet 9 message="hello")");
    EXPECT_THAT(chat(), ElementsAre("hello"));
    EXPECT_THAT(eavesdropper().received, ElementsAre(9, 9));

    eavesdropper().enabled.set(false);
    run(R"(packet 9 message="advertisement: buy that")");
    EXPECT_THAT(chat(), ElementsAre("hello", "advertisement: buy that"));
    EXPECT_THAT(eavesdropper().received, ElementsAre(9, 9)) << "a module that is off sees nothing";
}

// In a world on this machine the same packet goes to the server's end first, by the same function.
TEST_F(PacketDetoursTest, OnlyWhatTheClientsOwnEndHandlesIsReceived) {
    run("chat hello");
    EXPECT_THAT(eavesdropper().sent, ElementsAre(9));
    EXPECT_THAT(eavesdropper().received, ElementsAre(9)) << "what came back, not what arrived at the server";
    switchAllHooks(HookState::Disabled);
    run("chat advertisement: mine");
    EXPECT_THAT(eavesdropper().sent, ElementsAre(9));
    EXPECT_THAT(chat(), ElementsAre("<Player> hello", "<Player> advertisement: mine"));
    switchAllHooks(HookState::Enabled);
}

// As when hooks are made again: those of the first time give way.
TEST_F(PacketDetoursTest, MadeTwiceTheyActOnce) {
    installPacketHooks();
    switchAllHooks(HookState::Enabled);
    run("packet 40");
    EXPECT_THAT(eavesdropper().received, ElementsAre(40));
    EXPECT_EQ(run("query view").at("lastPacketHandled"), 40);
}

} // namespace
} // namespace velmor::test
