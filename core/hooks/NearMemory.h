#pragma once

namespace velmor {

/// 64 bytes, aligned to 64, that an instruction at `site` can reach through a 32-bit displacement; null if `site` is
/// null or the system gives nothing near it. Their content is undefined. Any thread.
[[nodiscard]] void* allocateNear(const void* site);

/// Gives back what allocateNear() gave. Nothing happens for null.
void freeNear(void* slot);

} // namespace velmor
