#pragma once

#include "core/hooks/DetourGuard.h"
#include "core/hooks/Hook.h"

#include <cstdint>
#include <string>
#include <type_traits>

/// Hooks by the function that they replace. A function of the game is named by an object with a type `Signature`, and
/// with address() and hash where it can be found without further ado: those of core/host/GameFunctions.h, and
/// VirtualFunction below.
namespace velmor {

/// A virtual function of the game, for which a table has to be looked at.
template <typename FunctionSignature>
struct VirtualFunction {
    using Signature = FunctionSignature;
};

/// The one slot of the hook on `function`.
template <const auto& function>
inline constinit HookSlot hookSlot;

/// The game's own function, to be called from its detour.
template <const auto& function>
[[nodiscard]] auto* trampoline() {
    using Signature = typename std::remove_cvref_t<decltype(function)>::Signature;
    return hookSlot<function>.template trampoline<Signature>();
}

/// What stands in the place of a game function: `detour`, guarded against the library's leaving meanwhile.
template <auto detour>
struct GuardedDetour;

template <typename Result, typename... Arguments, Result (*detour)(Arguments...)>
struct GuardedDetour<detour> {
    static Result run(Arguments... arguments) {
        const DetourGuard guard;
        return detour(arguments...);
    }
};

/// Makes the hook, inactive, and stores it in its slot. Without an address, or where the function can't be hooked, the
/// detour never runs, and the log has a line with `name` and the reason.
void storeHook(HookSlot& slot, void* target, void* detour, const std::string& name);

/// The same for the slot of `function`.
template <const auto& function, auto detour>
void installHookAt(void* target, const std::string& name) {
    using Signature = typename std::remove_cvref_t<decltype(function)>::Signature;
    static_assert(std::is_same_v<decltype(detour), Signature*>, "the detour does not fit the function");
    storeHook(hookSlot<function>, target, reinterpret_cast<void*>(&GuardedDetour<detour>::run), name);
}

/// What stands for a function of the game in the log: its name isn't in the library, only its hash, fnv1a64().
[[nodiscard]] std::string hashName(std::uint64_t hash);

template <const auto& function, auto detour>
void installHook() {
    installHookAt<function, detour>(function.address(), hashName(function.hash));
}

} // namespace velmor
