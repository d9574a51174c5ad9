#pragma once

#include "core/host/Actor.h"
#include "sandbox/DrawList.h"
#include "sandbox/world/BlockTextures.h"
#include "sandbox/world/World.h"

#include <cstdint>
#include <string>

/// What stands in the world beside the terrain, as operations for DrawList::world. Positions are those of the world,
/// and `camera` is Camera::origin(). All of it is by the game.
namespace sandbox {

/// Haze, sun, moon, stars and clouds, in the list's sky and fog colours. `timeOfDay` is from 0 to 1, where 0 is noon
/// and 0.5 midnight.
void appendSky(DrawList& list, Vec3 camera, float timeOfDay, float rainLevel, std::int64_t ticks);
struct Precipitation {
    /// From 0 to 1.
    float level{};
    /// It snows where the camera is; elsewhere the biome says what falls.
    bool isSnowHere{};
};
void appendRain(DrawList& list, const World& world, Vec3 camera, const Precipitation& falling, std::int64_t ticks);
void appendBlockOutline(DrawList& list, const velmor::Box& shape, Vec3 camera, Color color);

struct ActorLook {
    /// "player", "zombie", "pig", ... Chooses shape and colours; any name gives a figure.
    std::string type;
    /// The middle of the feet.
    Vec3 feet;
    float yawDegrees{};
    float pitchDegrees{};
    /// Of the swing of the legs, in radians; 0 stands.
    float stride{};
    /// Laid over the figure; its alpha is the strength. Red when hurt.
    Color overlay{1, 0, 0, 0};
};
/// The room that a figure of that type takes up.
[[nodiscard]] velmor::ActorSize figureSize(std::string_view type);
void appendActor(DrawList& list, const ActorLook& look, Vec3 camera);
/// `flash` from 0 to 1 makes it white; `scale` swells it.
void appendTnt(DrawList& list, Vec3 feet, float flash, float scale, Vec3 camera);
/// A bolt that strikes there.
void appendLightning(DrawList& list, Vec3 feet, Vec3 camera);
/// Sparks around a place, as they fly `age` ticks after they came.
void appendParticles(DrawList& list, Vec3 place, Color color, float age, Vec3 camera);
/// A chest on a block's place.
void appendChest(DrawList& list, const velmor::BlockPosition& block, Vec3 camera);

/// How an item is seen in the world.
struct ItemLook {
    std::string name;
    bool enchanted{};
    /// Of the gleam of an enchanted one.
    Color glint;
};
/// Whether it is a block and no flat picture.
[[nodiscard]] bool isBlockItem(std::string_view item);
/// Edge of a dropped item, in blocks.
[[nodiscard]] float droppedSize(std::string_view item);
/// `matrix` leads from the item, with its middle at the origin, to the place relative to the camera.
void appendDroppedItem(DrawList& list, const ItemLook& item, const Matrix4& matrix);

/// The item in the right hand, or the bare arm for an empty name. `matrix` moves it from its place of rest, and turns
/// it about that. To be drawn with DrawList::handProjection.
void appendHand(DrawList& list, const ItemLook& item, const Matrix4& matrix);

/// Adds the quads of a box, moved by the matrix, with faces that are darker below and at the sides.
void appendBox(std::vector<Vertex>& vertices, Vec3 low, Vec3 high, Color color, const Matrix4& matrix);
/// The same for a cube of edge 1 around the origin with the tiles of a block, to be drawn with the texture `blocks`.
void appendCube(std::vector<Vertex>& vertices, const CubeTiles& tiles, const Matrix4& matrix);

} // namespace sandbox
