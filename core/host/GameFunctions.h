#pragma once

#include "core/base/Hashing.h"
#include "core/host/GameFunction.h"
#include "core/host/GameTypes.h"

#include <cstddef>

/// Everything of the game that is found by signature, each declared once in core/host/functions/:
///
///   GAME_FUNCTION(name, signature)     a function, found at its start
///   GAME_CALL_TARGET(name, signature)  a function, found through a call of it
///   GAME_OBJECT(name, type)            a static object, found through an instruction that reads it
///   GAME_TABLE(name)                   a table of virtual functions, found through an instruction that names it
///   GAME_CODE(name, length)            a stretch of code that a module patches, of `length` bytes
///
/// A function is called as game::name(arguments) and hooked by game::name.address(); the others are functions that
/// give an address: game::gameAppPointer(), game::fovBoundsCode().
namespace velmor::game {

#define GAME_FUNCTION(name, ...) inline constexpr GameFunction<fnv1a64(#name), Reading::Direct, __VA_ARGS__> name;
#define GAME_CALL_TARGET(name, ...)                                                                                    \
    inline constexpr GameFunction<fnv1a64(#name), Reading::CallTarget, __VA_ARGS__> name;
#define GAME_OBJECT(name, ...)                                                                                         \
    [[nodiscard]] inline __VA_ARGS__* name() {                                                                         \
        return reinterpret_cast<__VA_ARGS__*>(gameAddress<fnv1a64(#name), Reading::Data>());                           \
    }
#define GAME_TABLE(name)                                                                                               \
    [[nodiscard]] inline void** name() {                                                                               \
        return reinterpret_cast<void**>(gameAddress<fnv1a64(#name), Reading::Data>());                                 \
    }
#define GAME_CODE(name, length)                                                                                        \
    inline constexpr std::size_t name##Length = length;                                                                \
    [[nodiscard]] inline std::byte* name() {                                                                           \
        return gameAddress<fnv1a64(#name), Reading::Direct>();                                                         \
    }

#include "core/host/functions/Code.inc"
#include "core/host/functions/Frame.inc"
#include "core/host/functions/Input.inc"
#include "core/host/functions/Interface.inc"
#include "core/host/functions/Items.inc"
#include "core/host/functions/World.inc"

#undef GAME_FUNCTION
#undef GAME_CALL_TARGET
#undef GAME_OBJECT
#undef GAME_TABLE
#undef GAME_CODE

} // namespace velmor::game
