#pragma once

#include "core/host/BlockRegion.h"
#include "core/host/Render.h"

#include <array>
#include <cstdint>
#include <span>

namespace velmor {

/// Faces of a block, by the game's numbers.
enum class Face : std::int32_t { Down, Up, North, South, West, East };
inline constexpr std::array allFaces{Face::Down, Face::Up, Face::North, Face::South, Face::West, Face::East};

/// A batch of vertices in the world: opened here, drawn at the end of the scope. One at a time. Positions are in blocks
/// from the camera. Render thread, from beginWorldFrame() to the end of its call.
class WorldBatch {
public:
    /// `texture` is empty for none.
    WorldBatch(Primitive primitive, Material* material, Texture texture = {});
    ~WorldBatch();
    WorldBatch(const WorldBatch&) = delete;
    WorldBatch& operator=(const WorldBatch&) = delete;

    void color(const Color& color);
    void vertex(const Vec3& place);

    // In triangles, which are seen from outside.

    void face(const Box& box, Face face);
    /// With the whole texture on it, upright on the four sides.
    void texturedFace(const Box& box, Face face);
    void box(const Box& box);

    // In lines (Primitive::Lines). Each begins and ends where it isn't seen, so that nothing is seen between two of
    // them; for these ends `connector` gives red, green and blue.

    /// From place to place.
    void stroke(std::span<const Vec3> places, const Color& color, const Color& connector);
    /// The twelve edges, each once.
    void outline(const Box& box, const Color& color);

private:
    Material* material_;
    Texture texture_;
};

/// A place of the world as it lies from the camera.
[[nodiscard]] Vec3 fromCamera(const Vec3& place);
/// The corner of a chunk with the lowest x and z, as it lies from the camera; `y` is 0.
[[nodiscard]] Vec3 fromCamera(const ChunkPosition& chunk);
/// A box of the world as it lies from the camera.
[[nodiscard]] Box fromCamera(const Box& box);
/// Larger to all sides by `margin`, which may be below 0.
[[nodiscard]] Box grown(const Box& box, float margin);
/// The middle of a face of `box` as a box without thickness, `inset` away from the face's edges.
[[nodiscard]] Box insetFace(const Box& box, Face face, float inset);

} // namespace velmor
