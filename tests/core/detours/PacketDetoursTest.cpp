#include "tests/core/detours/HookedGameTest.h"

#include "core/host/Packets.h"

#include <gmock/gmock.h>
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
    std::string_view getName() const override { return "Eavesdropper"; }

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

class PacketDetoursTest : public HookedGameTest {
protected:
    PacketDetoursTest() : HookedGameTest([](ModuleManager& manager) { manager.addModule<Eavesdropper>(); }) {
        eavesdropper().enabled.set(true);
        run("world enter");
        eavesdropper().received.clear();
    }

    std::vector<std::string> chat() { return run("query chat").at("lines"); }
    [[nodiscard]] static Eavesdropper& eavesdropper() { return *moduleManager().getModule<Eavesdropper>(); }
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
    disableAllHooks();
    run("chat advertisement: mine");
    EXPECT_THAT(eavesdropper().sent, ElementsAre(9));
    EXPECT_THAT(chat(), ElementsAre("<Player> hello", "<Player> advertisement: mine"));
    enableAllHooks();
}

// As when hooks are made again: those of the first time give way.
TEST_F(PacketDetoursTest, MadeTwiceTheyActOnce) {
    installHooks();
    enableAllHooks();
    run("packet 40");
    EXPECT_THAT(eavesdropper().received, ElementsAre(40));
    EXPECT_EQ(run("query view").at("lastPacketHandled"), 40);
}

} // namespace
} // namespace velmor::test
