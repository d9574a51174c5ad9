#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace velmor {

/// The place of a virtual function in the table of its class, such as virtualSlot(&LocalPlayer::update).
template <typename Method>
[[nodiscard]] std::size_t virtualSlot(Method method) {
    // A pointer to a virtual function holds its offset in the table in bytes, plus one.
    std::uintptr_t offset = 0;
    std::memcpy(&offset, &method, sizeof(offset));
    return (offset - 1) / sizeof(void*);
}

/// The table of virtual functions of an object of the game.
[[nodiscard]] inline void** virtualTable(void* object) {
    return *static_cast<void***>(object);
}

} // namespace velmor
