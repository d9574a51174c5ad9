#pragma once

#include "core/host/World.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

/// A player in the list of a world.
struct ListedPlayer {
    PlayerUuid id{};
    /// Never null. Belongs to whoever made the list.
    const std::string* name{};
};

struct PlayerList {
    /// By name in byte order.
    std::vector<ListedPlayer> players;
    /// Another one each time that the players are read, never 0: what was worked out for a list is good until it
    /// changes.
    std::uint32_t revision{};
};

} // namespace velmor
