#pragma once

#include "core/base/Scrambled.h"
#include "modules/ModuleManager.h"

#include <memory>
#include <stdexcept>

namespace velmor {

/// The module that a command works on. Throws where there is none, which is when the client is on its way out.
template <typename T>
[[nodiscard]] std::shared_ptr<T> requireModule() {
    std::shared_ptr<T> module = moduleManager().getModule<T>();
    if (module == nullptr) {
        throw std::runtime_error(scrambled<"there is no such module">());
    }
    return module;
}

} // namespace velmor
