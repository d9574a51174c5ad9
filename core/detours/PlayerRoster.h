#pragma once

#include "core/host/World.h"
#include "modules/hud/PlayerList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

/// The players of the world, for a list of them that is drawn in every frame: read at most once a second, so that a new
/// player is in it a second later at the latest. Render thread.
class PlayerRoster {
public:
    /// Good until the next call.
    [[nodiscard]] const PlayerList& read(const std::vector<PlayerListEntry>& entries);
    void clear() { list_.players.clear(); }

private:
    /// In the order of the world, kept for their memory. Never fewer than there are players.
    std::vector<std::string> names_;
    PlayerList list_;
    /// By steadyMillis().
    std::int64_t readMillis_{};
};

} // namespace velmor
