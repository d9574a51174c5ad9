#pragma once

#include <cstddef>
#include <cstdint>

namespace velmor {

class Actor;

/// Components that the client reads. `typeHash` is the game's own name for the type, `pageSize` the number of elements
/// in a page of its packed storage.
struct ActorOwnerComponent {
    static constexpr std::uint32_t typeHash = 0x132A5818;
    static constexpr std::size_t pageSize = 128;
    Actor* actor{};
};

struct MoveInputComponent {
    static constexpr std::uint32_t typeHash = 0x468BCD2E;
    static constexpr std::size_t pageSize = 1024;
    bool sneak{};
    bool sprint{};
    bool jump{};
    bool forward{};
    bool backward{};
    bool left{};
    bool right{};
};

struct ActorTypeComponent {
    static constexpr std::uint32_t typeHash = 0x51F3AD14;
    static constexpr std::size_t pageSize = 128;
    /// Set in the type word of arrows and everything else that is shot or thrown.
    static constexpr std::uint32_t projectileBit = 1U << 22;
    std::uint32_t type{};
};

/// Of a primed TNT.
struct FuseComponent {
    static constexpr std::uint32_t typeHash = 0x99FE081D;
    static constexpr std::size_t pageSize = 128;
    std::int32_t ticks{};
};

} // namespace velmor
