#pragma once

#include "core/host/World.h"

namespace sandbox {

/// Adds nothing to what both sides share.
class GameLevel final : public velmor::Level {};

class GameDimension final : public velmor::Dimension {
public:
    /// How far around the player's chunk there are chunks, in each direction.
    std::int32_t loadedChunks{16};
};

} // namespace sandbox
