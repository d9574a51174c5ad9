#pragma once

#include <cstddef>

namespace velmor::test {

/// How often this thread has asked operator new for memory. The test program counts, the library can't.
[[nodiscard]] std::size_t allocationCount();

} // namespace velmor::test
