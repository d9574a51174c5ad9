#pragma once

#include "core/platform/Memory.h"

#include <cstddef>
#include <cstdint>

namespace velmor {

/// Where memory for `site` may begin, if its `size` bytes are all to be within reach of a 32-bit distance from `site`
/// and from everything near it: 1 GiB to both sides.
[[nodiscard]] AddressRange nearRange(std::uintptr_t site, std::size_t size);

/// New memory in that range that can be read, written and run; null if the system gives nothing there. Searched
/// downwards from `site` first, then upwards. `size` is a multiple of the allocation granularity. Goes back by
/// releaseMemory().
[[nodiscard]] std::byte* allocateNearPages(std::uintptr_t site, std::size_t size);

} // namespace velmor
