#pragma once

#include <cstdint>

namespace velmor {

/// The game's own rule for where slimes come up, whatever the world's seed.
[[nodiscard]] bool isSlimeChunk(std::int32_t chunkX, std::int32_t chunkZ);

} // namespace velmor
