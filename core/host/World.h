#pragma once

#include "core/host/EntityRegistry.h"
#include "core/host/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmor {

class Actor;
struct DecodedImage;

/// Rain and lightning of a dimension, each from 0 to 1.
struct Weather {
    float rainLevel{};
    float lightningLevel{};
};

class Dimension {
public:
    /// 0 overworld, 1 nether, 2 end.
    std::int32_t id{};
    Weather weather;
    /// Blocks lie from the first height up to below the second one.
    std::int16_t lowerHeight{};
    std::int16_t upperHeight{};

protected:
    ~Dimension() = default;
};

struct BlockPosition {
    std::int32_t x{};
    std::int32_t y{};
    std::int32_t z{};

    friend bool operator==(const BlockPosition&, const BlockPosition&) = default;
};

/// The numbers are the game's.
enum class HitKind : std::int32_t { Block = 0, Actor = 1, Nothing = 3 };

/// What the player looks at.
struct HitResult {
    HitKind kind{HitKind::Nothing};
    /// From the eyes to where the look meets the block or the actor.
    Vec3 start;
    Vec3 end;
    /// Of a block. Faces: 0 down, 1 up, 2 negative z, 3 positive z, 4 negative x, 5 positive x.
    BlockPosition block;
    std::int32_t face{};
    /// Of an actor, which may have gone since.
    EntityId entity{nullEntity};
};

/// What the game's services know a player by.
using PlayerUuid = std::array<std::uint8_t, 16>;

/// What a world knows of one of the players in it.
struct PlayerListEntry {
    std::string name;
    /// The game's number for the system that he plays on.
    std::int32_t platform{};
    bool isHost{};
    std::int64_t uniqueId{};
    std::string skinId;
    PlayerUuid uuid{};
    /// Null while it has not arrived.
    std::shared_ptr<const DecodedImage> skin{};
};

class Level {
public:
    /// Ticks since the world began.
    std::int32_t time{};
    std::int64_t seed{};
    std::vector<PlayerListEntry> playerList;
    /// Everybody and everything that is in the world now, the local player among them.
    std::vector<Actor*> actors;
    std::string name;
    /// The game type of an actor whose own is `gameType::levelDefault`.
    std::int32_t defaultGameType{};
    HitResult hitResult;

protected:
    ~Level() = default;
};

/// Where the fog of a frame begins and ends, in blocks from the camera.
struct FogState {
    float start{};
    float end{};
};

struct Quaternion {
    float x{};
    float y{};
    float z{};
    float w{1.0F};
};

/// The camera of the local player.
struct CameraRecord {
    Quaternion orientation;
};

/// What the level is drawn with: projection inputs of the frame.
struct LevelRenderState {
    Matrix4 worldMatrix;
    Matrix4 viewMatrix;
    Vec3 cameraPosition;
};

} // namespace velmor
