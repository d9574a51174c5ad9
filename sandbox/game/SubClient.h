#pragma once

#include "core/host/Game.h"
#include "sandbox/game/Options.h"
#include "sandbox/game/Player.h"

#include <memory>
#include <optional>

namespace sandbox {

/// The client object of the one user who plays.
class SubClient final : public velmor::GameClient {
public:
    explicit SubClient(velmor::GameMain& main) : main_(main) {}

    std::unique_ptr<Player> player;
    Options options;
    std::optional<velmor::User> user{velmor::User{"Player"}};

    velmor::LocalPlayer* getLocalPlayer() override { return player.get(); }
    velmor::GameOptions* getOptions() override { return &options; }
    velmor::User* getUser() override { return user ? &*user : nullptr; }
    void grabMouse() override { main_.mouseGrabbed = true; }
    void releaseMouse() override { main_.mouseGrabbed = false; }

private:
    velmor::GameMain& main_;
};

} // namespace sandbox
