#pragma once

#include "modules/ModuleManager.h"

#include <atomic>

namespace velmor {

template <typename T>
inline constinit std::atomic<T*> foundModule{};

/// The module of that class, for whoever asks in every frame or at every event: looked up once there are modules, and a
/// single load from then on. Null before. Good as long as the caller is in a detour or on a thread of the client's:
/// what an eject lets go of stays until none is.
template <typename T>
[[nodiscard]] T* findModule() {
    T* module = foundModule<T>.load(std::memory_order_acquire);
    if (module == nullptr) [[unlikely]] {
        module = moduleManager().getModule<T>().get();
        foundModule<T>.store(module, std::memory_order_release);
    }
    return module;
}

/// The same if it is on, and null otherwise.
template <typename T>
[[nodiscard]] T* findEnabled() {
    T* const module = findModule<T>();
    return module != nullptr && module->enabled.get() ? module : nullptr;
}

} // namespace velmor
