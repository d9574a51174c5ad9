#pragma once

#include <cstddef>

namespace velmor {

/// Single instructions of the game, read and replaced in place. The code's access is the same afterwards. With a null
/// pointer, or where nothing is mapped, nothing happens. No other thread ever runs half a change: those that stand
/// inside the bytes are waited for. Any thread, several at once too; the writing ones stop all others for a moment.

void readCode(const void* site, void* out, std::size_t length);
void writeCode(void* site, const void* bytes, std::size_t length);
/// Fills the place with one-byte instructions that do nothing.
void noOpCode(void* site, std::size_t length);

} // namespace velmor
