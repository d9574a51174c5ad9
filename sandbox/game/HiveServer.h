#pragma once

#include "core/host/Network.h"
#include "sandbox/game/HiveTables.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sandbox {

/// TheHive, a server with a hub and games to queue for: its far side, as far as one player sees it. HiveTables.h says
/// what happens there.
///
/// Nothing comes out of a call but tick(), so a packet may be sent at any moment, also while another one arrives.
class HiveServer {
public:
    /// The host name of its address.
    static constexpr std::string_view host = "geo.thehive.invalid";
    [[nodiscard]] static bool isAt(const std::string& address) { return address.find(host) != std::string::npos; }

    /// Says and does nothing of its own accord, whoever joins.
    bool silent{};

    /// The player has a new world, and comes to the hub.
    void join();
    void leave();
    /// What the player sends; answered with the next tick.
    void receive(const velmor::Packet& packet);
    /// Before all else of a tick of the game: the player may be in another dimension afterwards.
    void tick();

private:
    /// One of the many behind the address.
    struct Server {
        const HiveGame* game{}; ///< Null: a hub.
        int number{1};

        [[nodiscard]] std::string name() const;
    };

    void answer(const std::string& command);
    void echo(const velmor::Packet& text);
    /// To one of the game's servers, or to a hub for null.
    void setOff(const HiveGame* to);
    void travel();
    void arrive();
    void fillHotbar() const;
    void takeSteps();
    void take(const HiveStep& step);
    void bringIn(std::string_view name) const;
    void say(std::string_view text);
    void show(std::int32_t type, std::string_view text);
    [[nodiscard]] std::string filled(std::string_view text) const;

    bool isJoined_{};
    Server here_;
    Server destination_;
    int hubs_{1};
    int games_{};
    /// Since the player joined, and since he came to `here_`.
    std::int64_t ticks_{};
    int ticksHere_{};
    /// 0: the player is not on his way.
    int journeyTicksLeft_{};
    std::int64_t lastCommandTick_{};
    /// For the texts.
    std::string command_;
    int seconds_{};
    std::vector<std::shared_ptr<velmor::Packet>> outgoing_;
};

} // namespace sandbox
