#pragma once

#include "core/platform/PlainCode.h"

#include <cstdint>

namespace velmor {

/// What the kernel answers; an error is its number, negative.
VELMOR_PLAIN_CODE inline long systemCall(long number, long a = 0, long b = 0, long c = 0, long d = 0) {
    register long fourth asm("r10") = d;
    long result;
    asm volatile("syscall" : "=a"(result) : "a"(number), "D"(a), "S"(b), "d"(c), "r"(fourth) : "rcx", "r11", "memory");
    return result;
}

template <typename T>
VELMOR_PLAIN_CODE long asArgument(T* pointer) {
    return static_cast<long>(reinterpret_cast<std::uintptr_t>(pointer));
}

} // namespace velmor
