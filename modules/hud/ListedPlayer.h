#pragma once

#include "core/host/World.h"

#include <string>

namespace velmor {

/// A player in the list of a world.
struct ListedPlayer {
    PlayerUuid id{};
    /// Never null. Belongs to whoever made the list.
    const std::string* name{};
};

} // namespace velmor
