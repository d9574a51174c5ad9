#pragma once

#include "core/host/Geometry.h"
#include "core/host/Network.h"
#include "core/host/World.h"

#include <array>
#include <cstdint>
#include <string>

/// Packets that the client reads or sends. Each comes out of the game's own factory, by its id.
namespace velmor {

/// The kinds of TextPacket.
namespace textType {
inline constexpr std::uint8_t raw = 0;
inline constexpr std::uint8_t chat = 1;
inline constexpr std::uint8_t system = 6;
} // namespace textType

class TextPacket : public Packet {
public:
    static constexpr std::int32_t id = 9;

    std::uint8_t type{};
    /// Who says it; empty for a line of the server's.
    std::string sourceName;
    std::string message;
    /// The sender's account; empty for a line of the server's.
    std::string xuid;
};

/// Who gives a command.
struct CommandOrigin {
    static constexpr std::uint32_t player = 0;

    std::uint32_t kind{};
    std::array<std::uint64_t, 2> identifier{};
    std::string requestId;
    /// As the player's PlayerIdComponent has it.
    std::int64_t playerId{};
};

/// A block is another one from now on.
class UpdateBlockPacket : public Packet {
public:
    static constexpr std::int32_t id = 21;

    BlockPosition position;
};

/// Something happened at a place in the level.
class LevelEventPacket : public Packet {
public:
    static constexpr std::int32_t id = 25;
    static constexpr std::int32_t blockBroken = 2001;

    std::int32_t event{};
    Vec3 position;
};

class CommandRequestPacket : public Packet {
public:
    static constexpr std::int32_t id = 77;

    /// With the slash in front.
    std::string command;
    CommandOrigin origin;
    std::int32_t version{};
    bool isInternal{};
};

/// An actor enters the world.
class AddActorPacket : public Packet {
public:
    static constexpr std::int32_t id = 13;

    /// Such as "zombie".
    std::string actorType;
};

/// The player goes to another dimension, and on some servers to another of their worlds. Of no further use here.
inline constexpr std::int32_t changeDimensionPacketId = 61;

/// The server writes on the player's screen.
class SetTitlePacket : public Packet {
public:
    static constexpr std::int32_t id = 88;
    /// Large, in the middle.
    static constexpr std::int32_t title = 2;
    /// Above the hotbar.
    static constexpr std::int32_t actionBar = 4;

    std::int32_t type{};
    std::string text;
};

/// A player looks otherwise from now on.
class PlayerSkinPacket : public Packet {
public:
    static constexpr std::int32_t id = 93;

    PlayerUuid playerId{};
};

/// Something befell an actor.
class ActorEventPacket : public Packet {
public:
    static constexpr std::int32_t id = 27;
    static constexpr std::uint8_t hurt = 2;

    std::uint64_t actorId{};
    std::uint8_t event{};
};

} // namespace velmor
