#pragma once

#include "core/host/GameTypes.h"

/// The game's functions as the game itself sees them. Each has two symbols: `game_NAME` is the entry in .text that
/// everyone calls, the game's own code included, and `body_NAME` the C++ behind it. The entries come from an assembler
/// file that makeEntries writes out of the same list; so their bytes do not depend on the compiler.
///
/// A body is defined as: extern "C" float body_gammaOption(velmor::GameOptions* options) { ... }
namespace velmor {

#define GAME_FUNCTION(name, ...)                                                                                       \
    namespace entryType {                                                                                              \
    using name = __VA_ARGS__;                                                                                          \
    }                                                                                                                  \
    extern "C" entryType::name game_##name;                                                                            \
    extern "C" entryType::name body_##name;
#define GAME_CALL_TARGET(name, ...) GAME_FUNCTION(name, __VA_ARGS__)
#define GAME_OBJECT(name, ...) extern "C" __VA_ARGS__ data_##name;
#define GAME_TABLE(name)
#define GAME_CODE(name, length) extern "C" const unsigned char code_##name[length];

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

} // namespace velmor
