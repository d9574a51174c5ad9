#pragma once

#include "core/host/World.h"
#include "modules/hud/ListedPlayer.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmor {

/// The players of the world, for a list of them that is drawn in every frame: read at most once a second, so that a new
/// player is in it a second later at the latest. Render thread.
class PlayerRoster {
public:
    /// By name in byte order. Good until the next call.
    [[nodiscard]] std::span<const ListedPlayer> read(const std::vector<PlayerListEntry>& playerList);
    void clear() { players_.clear(); }

private:
    /// In the order of the world, kept for their memory. Never fewer than there are players.
    std::vector<std::string> names_;
    std::vector<ListedPlayer> players_;
    /// By steadyMillis().
    std::int64_t readMillis_{};
};

} // namespace velmor
