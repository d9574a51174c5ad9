#pragma once

#include "core/host/Game.h"

namespace sandbox {

/// The game proper.
class Main final : public velmor::GameMain {
public:
    Main() { languageCode = "en_US"; }

    bool starting{};

    bool isStarting() override { return starting; }
    std::map<std::int32_t, velmor::GameClient*>& clients() override { return clients_; }

private:
    std::map<std::int32_t, velmor::GameClient*> clients_;
};

} // namespace sandbox
