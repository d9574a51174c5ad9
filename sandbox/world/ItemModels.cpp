#include "sandbox/present/ItemIcons.h"
#include "sandbox/world/BlockTextures.h"
#include "sandbox/world/Camera.h"
#include "sandbox/world/WorldOps.h"

#include <array>
#include <utility>

namespace sandbox {

namespace {

/// Half the thickness of a flat item, as a part of its width.
constexpr float halfThickness = 1.0F / 32;

/// A name without its namespace.
std::string_view bareName(std::string_view item) {
    return item.substr(item.find(':') + 1);
}

/// Quads of a flat item in the square from -0.5 to 0.5: the picture in front and behind, and an edge wherever a pixel
/// lies beside an empty one.
void appendFlat(std::vector<Vertex>& out, const Image& icon, const Matrix4& matrix) {
    const auto add = [&](Vec3 place, float u, float v, float light) {
        const Vec3 moved = transform(matrix, place);
        out.push_back({moved.x, moved.y, moved.z, {light, light, light, 1}, u, v});
    };
    for (const float z : {halfThickness, -halfThickness}) {
        for (const auto& [u, v] : {std::pair{0.0F, 0.0F}, {0.0F, 1.0F}, {1.0F, 1.0F}, {1.0F, 0.0F}}) {
            add({u - 0.5F, 0.5F - v, z}, u, v, 1);
        }
    }
    constexpr float pixel = 1.0F / iconEdge;
    const auto isEmpty = [&](int x, int y) {
        return x < 0 || y < 0 || x >= iconEdge || y >= iconEdge || icon.at(x, y)[3] < 128;
    };
    for (int y = 0; y < iconEdge; ++y) {
        for (int x = 0; x < iconEdge; ++x) {
            if (isEmpty(x, y)) {
                continue;
            }
            const float u = (static_cast<float>(x) + 0.5F) * pixel;
            const float v = (static_cast<float>(y) + 0.5F) * pixel;
            const auto edge = [&](float dx0, float dy0, float dx1, float dy1, float light) {
                const Vec2 a{u - 0.5F + dx0 * pixel, 0.5F - v + dy0 * pixel};
                const Vec2 b{u - 0.5F + dx1 * pixel, 0.5F - v + dy1 * pixel};
                add({a.x, a.y, halfThickness}, u, v, light);
                add({a.x, a.y, -halfThickness}, u, v, light);
                add({b.x, b.y, -halfThickness}, u, v, light);
                add({b.x, b.y, halfThickness}, u, v, light);
            };
            if (isEmpty(x - 1, y)) {
                edge(-0.5F, 0.5F, -0.5F, -0.5F, 0.75F);
            }
            if (isEmpty(x + 1, y)) {
                edge(0.5F, 0.5F, 0.5F, -0.5F, 0.75F);
            }
            if (isEmpty(x, y - 1)) {
                edge(-0.5F, 0.5F, 0.5F, 0.5F, 0.95F);
            }
            if (isEmpty(x, y + 1)) {
                edge(-0.5F, -0.5F, 0.5F, -0.5F, 0.6F);
            }
        }
    }
}

BatchOp modelOf(const std::string& item, std::string_view material, const Matrix4& matrix) {
    BatchOp batch{1, std::string(material), "item:" + item, {}};
    if (const auto cube = cubeOf(bareName(item))) {
        batch.texture = "blocks";
        appendCube(batch.vertices, *cube, matrix);
    } else {
        appendFlat(batch.vertices, itemIcon(item), matrix);
    }
    return batch;
}

/// The model, and over it the gleam of an enchanted one: the same once more in another picture.
void appendModel(DrawList& list, const ItemLook& item, BatchOp model) {
    BatchOp gleam;
    if (item.enchanted) {
        gleam = model;
        const bool isFlat = model.texture != "blocks";
        gleam.texture = isFlat ? "glint:" + item.name : "";
        for (Vertex& vertex : gleam.vertices) {
            vertex.color = {item.glint.r, item.glint.g, item.glint.b, isFlat ? 1 : 0.35F};
        }
    }
    list.world.push_back({std::move(model), {}, DrawnBy::Game});
    if (item.enchanted) {
        list.world.push_back({std::move(gleam), {}, DrawnBy::Game});
    }
}

} // namespace

void appendCube(std::vector<Vertex>& vertices, const CubeTiles& tiles, const Matrix4& matrix) {
    const std::size_t first = vertices.size();
    appendBox(vertices, {-0.5F, -0.5F, -0.5F}, {0.5F, 0.5F, 0.5F}, {1, 1, 1, 1}, matrix);
    // Where the box's corners lie in the tile, face by face: those at the sides have the tile's top upwards.
    static constexpr std::array<std::array<std::pair<int, int>, 4>, 6> places{{{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                                                                               {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
                                                                               {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}},
                                                                               {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
                                                                               {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
                                                                               {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}}}};
    for (std::size_t face = 0; face < places.size(); ++face) {
        const Tile tile = face < 2 ? tiles.top : tiles.side;
        const TileUv uv = uvOf(tile);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            Vertex& vertex = vertices[first + face * 4 + corner];
            vertex.u = places[face][corner].first ? uv.u1 : uv.u0;
            vertex.v = places[face][corner].second ? uv.v1 : uv.v0;
            if (isTinted(tile)) {
                const auto channel = [](unsigned shift) {
                    return static_cast<float>(itemFoliage >> shift & 0xFFU) / 255;
                };
                vertex.color.r *= channel(16);
                vertex.color.g *= channel(8);
                vertex.color.b *= channel(0);
            }
        }
    }
}

bool isBlockItem(std::string_view item) {
    return cubeOf(bareName(item)).has_value();
}

float droppedSize(std::string_view item) {
    return isBlockItem(item) ? 0.25F : 0.45F;
}

void appendDroppedItem(DrawList& list, const ItemLook& item, const Matrix4& matrix) {
    const float size = droppedSize(item.name);
    appendModel(list, item, modelOf(item.name, "entity", multiply(matrix, scaling({size, size, size}))));
}

void appendHand(DrawList& list, const ItemLook& look, const Matrix4& matrix) {
    const std::string& item = look.name;
    const auto at = [&](Vec3 place, const Matrix4& turn, float size) {
        return multiply(translation(place), multiply(matrix, multiply(turn, scaling({size, size, size}))));
    };
    BatchOp batch{1, std::string(worldMaterial::hand), {}, {}};
    if (item.empty()) {
        const Matrix4 turn = multiply(rotation(20, {0, 1, 0}), rotation(-62, {1, 0, 0}));
        const Matrix4 arm = at({0.58F, -0.62F, -0.75F}, turn, 1);
        appendBox(batch.vertices, {-0.13F, -0.62F, -0.13F}, {0.13F, 0.18F, 0.13F}, {0.2F, 0.45F, 0.75F, 1}, arm);
        appendBox(batch.vertices, {-0.125F, 0.18F, -0.125F}, {0.125F, 0.5F, 0.125F}, {0.85F, 0.64F, 0.5F, 1}, arm);
    } else if (cubeOf(bareName(item))) {
        batch = modelOf(item, worldMaterial::hand, at({0.72F, -0.58F, -1.05F}, rotation(40, {0, 1, 0}), 0.4F));
    } else {
        const Matrix4 turn = multiply(rotation(-50, {0, 1, 0}), rotation(15, {0, 0, 1}));
        batch = modelOf(item, worldMaterial::hand, at({0.7F, -0.38F, -1.0F}, turn, 0.55F));
    }
    appendModel(list, look, std::move(batch));
}

} // namespace sandbox
