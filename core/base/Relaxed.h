#pragma once

#include <atomic>

namespace velmor {

// Plain values that several threads touch without a lock, as relaxed atomics: the cost of a plain access, and defined
// behaviour.

template <typename Value>
[[nodiscard]] Value readRelaxed(const Value& value) {
    return std::atomic_ref<Value>(const_cast<Value&>(value)).load(std::memory_order_relaxed);
}

template <typename Value>
void writeRelaxed(Value& value, Value newValue) {
    std::atomic_ref<Value>(value).store(newValue, std::memory_order_relaxed);
}

} // namespace velmor
