#pragma once

#include "core/host/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sandbox {

using velmor::Color;
using velmor::Matrix4;
using velmor::Vec2;
using velmor::Vec3;

/// Positions in UI units (or in blocks relative to the camera, for the world), colours and texture coordinates from 0
/// to 1.
struct Vertex {
    float x{};
    float y{};
    float z{};
    Color color{1, 1, 1, 1};
    float u{};
    float v{};
};

/// A text, already flushed: its top left corner, and the index of its font in Fonts. May hold colour codes and line
/// feeds.
struct TextOp {
    std::string text;
    Vec2 position;
    Color color;
    float alpha{1};
    float scale{1};
    int font{};
    bool shadow{};
};

/// Vertices of one primitive, by the game's numbers: 1 quads, 2 triangles, 3 triangle strip, 4 lines, 5 line strip.
/// Both kinds of lines go from each vertex to the next one; what leads from one line of primitive 4 to another has
/// alpha 0.
struct BatchOp {
    int primitive{};
    std::string material;
    /// A path, or empty for none.
    std::string texture;
    std::vector<Vertex> vertices;
    /// Where it is light, what lies behind is shown in its opposite colours.
    bool inverts{};
};

/// A picture, with the part of it that is shown in texture coordinates.
struct ImageOp {
    std::string path;
    Vec2 position;
    Vec2 size;
    Vec2 uvPosition;
    Vec2 uvSize{1, 1};
    Color color{1, 1, 1, 1};
    float alpha{1};
};

struct ItemOp {
    std::string item;
    Vec2 position;
    float scale{1};
    /// Of the gleam. The icon itself is cut out, not blended.
    float alpha{1};
    bool enchanted{};
    /// Of the gleam of an enchanted one.
    Color glint{0.68F, 0.34F, 1, 1};
};

/// Materials of world geometry that the presenter treats in their own way; any other one is blended over the terrain.
namespace worldMaterial {
/// Behind everything, without fog, and as bright as it is.
inline constexpr std::string_view sky = "sky";
/// What the names of those begin with that are as bright as they are, by night too.
inline constexpr std::string_view overlayPrefix = "world_overlay";
/// In front of everything; its matrix leads to view space, and DrawList::handProjection on from there.
inline constexpr std::string_view hand = "hand";
} // namespace worldMaterial

/// Quads of the terrain, which stay the same for many frames: made once, then shared by all the frames that show them.
struct ChunkMesh {
    /// From the corner of the chunk, in blocks; with the texture `blocks`.
    std::vector<Vertex> solid;
    std::vector<Vertex> translucent;
    /// How high the chunk reaches, in blocks.
    float height{};
};

struct TerrainOp {
    std::shared_ptr<const ChunkMesh> mesh;
    /// The corner of the chunk, relative to the camera.
    Vec3 corner;
};

enum class DrawnBy { Game, Client };

struct DrawOp {
    std::variant<TextOp, BatchOp, ImageOp, ItemOp> what;
    /// In force for the op; none for the plain UI space.
    std::optional<Matrix4> matrix;
    DrawnBy by{DrawnBy::Game};
};

/// All that one frame draws, in order, made without a graphics library.
struct DrawList {
    Vec2 windowSize;
    Vec2 guiSize;
    /// The sky: what the picture is cleared with.
    Color clearColor{0.5F, 0.7F, 1, 1};
    /// World geometry, relative to the camera, drawn first and with depth.
    std::vector<DrawOp> world;
    /// The landscape: drawn after the sky and before the rest of `world`.
    std::vector<TerrainOp> terrain;
    /// From camera-relative blocks to clip space.
    Matrix4 worldProjection;
    /// From view space to clip space, for what is in the player's hand.
    Matrix4 handProjection;
    /// Distance fog: its colour, and where it begins and is complete, in blocks.
    Color fogColor{0.5F, 0.7F, 1, 1};
    float fogStart{1e9F};
    float fogEnd{2e9F};
    /// Factor on the light of the world; 1 is full daylight.
    float brightness{1};
    /// The interface, in UI units from the top left corner, drawn over the world without depth.
    std::vector<DrawOp> ops;
};

} // namespace sandbox
