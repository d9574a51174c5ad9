#pragma once

#include "core/signatures/SignatureRegistry.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace velmor {

/// How the place of a signature's match leads to the thing it stands for.
enum class Reading : std::uint8_t {
    Direct,     ///< The match is the function.
    CallTarget, ///< The match is a call instruction, and the function is what it calls.
    Data,       ///< The match is an instruction with a displacement, and the object is what that names.
};

/// The address of something of the game, by the hash of its name; null if its signature matched nothing. Looked up on
/// the first call and kept.
template <std::uint64_t key, Reading reading>
[[nodiscard]] std::byte* gameAddress() {
    static std::byte* const address = [] {
        std::byte* const match = lookup(key);
        switch (reading) {
        case Reading::CallTarget:
            return readCallTarget(match);
        case Reading::Data:
            return readDataAddress(match);
        case Reading::Direct:
            break;
        }
        return match;
    }();
    return address;
}

/// A function of the game. Calling it calls the game, or gives the neutral value of its result where the game has no
/// such function. Nothing of its name is left but the hash.
template <std::uint64_t key, Reading reading, typename Signature>
struct GameFunction;

template <std::uint64_t key, Reading reading, typename Result, typename... Arguments>
struct GameFunction<key, reading, Result(Arguments...)> {
    using Signature = Result(Arguments...);
    static constexpr std::uint64_t hash = key; ///< Of its name.

    [[nodiscard]] static std::byte* address() { return gameAddress<key, reading>(); }

    Result operator()(Arguments... arguments) const {
        auto* const function = reinterpret_cast<Signature*>(address());
        return function == nullptr ? Result() : function(std::forward<Arguments>(arguments)...);
    }
};

} // namespace velmor
