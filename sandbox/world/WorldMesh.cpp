#include "sandbox/world/WorldMesh.h"

#include "sandbox/world/BlockTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sandbox {

namespace {

struct Offset {
    int x;
    int y;
    int z;
};

/// A face of a block: where it looks, its four corners from the texture's top left against the clock, and its light.
struct Face {
    Offset normal;
    std::array<Offset, 4> corners;
    float light;
};

constexpr std::array<Face, 6> faces{{
    {{0, -1, 0}, {{{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}}}, 0.55F},
    {{0, 1, 0}, {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}}, 1.0F},
    {{0, 0, -1}, {{{1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}}}, 0.8F},
    {{0, 0, 1}, {{{0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}}}, 0.8F},
    {{-1, 0, 0}, {{{0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}}}, 0.65F},
    {{1, 0, 0}, {{{1, 1, 1}, {1, 0, 1}, {1, 0, 0}, {1, 1, 0}}}, 0.65F},
}};

constexpr float waterSurface = 0.875F;

/// The blocks of a chunk and one around it, with the light that comes to each from the sky.
class Surroundings {
public:
    Surroundings(const World& world, int chunkX, int chunkZ) {
        for (int z = -1; z <= chunkEdge; ++z) {
            for (int x = -1; x <= chunkEdge; ++x) {
                float light = 1;
                for (int y = worldHeight - 1; y >= 0; --y) {
                    const Block block = world.blockAt(chunkX * chunkEdge + x, y, chunkZ * chunkEdge + z);
                    if (block != Block::Air) {
                        height_ = std::max(height_, y + 1);
                    }
                    blocks_[index(x, y, z)] = block;
                    light_[index(x, y, z)] = isOpaque(block) ? 0.15F : light;
                    light = isOpaque(block) ? 0.4F : isSolid(block) ? std::min(light, 0.7F) : light;
                    light = isFluid(block) ? std::max(0.35F, light * 0.94F) : light;
                }
            }
        }
    }

    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Block block(int x, int y, int z) const {
        return y < 0 ? Block::Bedrock : y >= worldHeight ? Block::Air : blocks_[index(x, y, z)];
    }
    [[nodiscard]] float light(int x, int y, int z) const {
        return y < 0 ? 0 : y >= worldHeight ? 1 : light_[index(x, y, z)];
    }

private:
    static constexpr int edge = chunkEdge + 2;
    static std::size_t index(int x, int y, int z) {
        return static_cast<std::size_t>(((z + 1) * edge + x + 1) * worldHeight + y);
    }

    std::vector<Block> blocks_ = std::vector<Block>(static_cast<std::size_t>(edge * edge * worldHeight));
    std::vector<float> light_ = std::vector<float>(static_cast<std::size_t>(edge * edge * worldHeight));
    int height_{};
};

/// Adds the faces of one chunk to its mesh.
class MeshBuilder {
public:
    MeshBuilder(const Surroundings& around, ChunkMesh& mesh) : around_(around), mesh_(mesh) {}

    void addBlock(int x, int y, int z, const Biome& biome) {
        const Block block = around_.block(x, y, z);
        if (isBlockEntity(block)) {
            return;
        }
        if (isPlant(block)) {
            addPlant(x, y, z, tintOf(tileOf(block, 1), biome), uvOf(tileOf(block, 1)));
            return;
        }
        for (int face = 0; face < static_cast<int>(faces.size()); ++face) {
            const Offset& normal = faces[static_cast<std::size_t>(face)].normal;
            if (isSeen(block, around_.block(x + normal.x, y + normal.y, z + normal.z))) {
                const Tile tile = tileOf(block, face);
                addFace(x, y, z, face, tile, tintOf(tile, biome));
                if (block == Block::GrassBlock && face > 1) {
                    addFace(x, y, z, face, Tile::GrassFringe, tintOf(Tile::GrassFringe, biome));
                }
            }
        }
    }

private:
    static bool isSeen(Block block, Block next) { return !isOpaque(next) && next != block; }

    static Color tintOf(Tile tile, const Biome& biome) {
        if (!isTinted(tile)) {
            return {1, 1, 1, 1};
        }
        const auto channel = [&](unsigned shift) { return static_cast<float>(biome.foliage >> shift & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    /// The light at a corner: the mean of the four cells that touch it in front of the face, so that nooks are dark and
    /// shadows have soft edges.
    [[nodiscard]] float cornerLight(int x, int y, int z, const Face& face, const Offset& corner) const {
        const auto side = [](int at, int normal) { return normal != 0 ? 0 : at == 0 ? -1 : 1; };
        const Offset n = face.normal;
        const Offset d{side(corner.x, n.x), side(corner.y, n.y), side(corner.z, n.z)};
        const Offset a = n.x != 0 ? Offset{0, d.y, 0} : Offset{d.x, 0, 0};
        const Offset b = n.z != 0 ? Offset{0, d.y, 0} : Offset{0, 0, d.z};
        const auto at = [&](int dx, int dy, int dz) { return around_.light(x + n.x + dx, y + n.y + dy, z + n.z + dz); };
        return (at(0, 0, 0) + at(a.x, a.y, a.z) + at(b.x, b.y, b.z) + at(a.x + b.x, a.y + b.y, a.z + b.z)) / 4;
    }

    void addFace(int x, int y, int z, int faceIndex, Tile tile, const Color& tint) {
        const Face& face = faces[static_cast<std::size_t>(faceIndex)];
        const Block block = around_.block(x, y, z);
        const bool lowered = isFluid(block) && !isFluid(around_.block(x, y + 1, z));
        const TileUv uv = uvOf(tile);
        std::array<Vertex, 4> quad;
        std::array<float, 4> light{};
        for (std::size_t i = 0; i < 4; ++i) {
            const Offset& corner = face.corners[i];
            light[i] = block == Block::Lava ? 1 : cornerLight(x, y, z, face, corner) * face.light;
            const float top = lowered && corner.y == 1 ? waterSurface : static_cast<float>(corner.y);
            quad[i] = {static_cast<float>(x + corner.x),
                       static_cast<float>(y) + top,
                       static_cast<float>(z + corner.z),
                       {tint.r * light[i], tint.g * light[i], tint.b * light[i], 1},
                       i < 2 ? uv.u0 : uv.u1,
                       i == 0 || i == 3 ? uv.v0 : uv.v1};
        }
        // Cut along the brighter diagonal, or shadows in corners would show the cut.
        if (light[0] + light[2] < light[1] + light[3]) {
            std::rotate(quad.begin(), quad.begin() + 1, quad.end());
        }
        std::vector<Vertex>& out = block == Block::Water ? mesh_.translucent : mesh_.solid;
        out.insert(out.end(), quad.begin(), quad.end());
    }

    void addPlant(int x, int y, int z, const Color& tint, const TileUv& uv) {
        const float light = around_.light(x, y, z);
        const Color color{tint.r * light, tint.g * light, tint.b * light, 1};
        const auto fx = static_cast<float>(x);
        const auto fy = static_cast<float>(y);
        const auto fz = static_cast<float>(z);
        for (const float from : {0.1F, 0.9F}) {
            const float to = 1 - from;
            mesh_.solid.push_back({fx + from, fy + 1, fz + 0.1F, color, uv.u0, uv.v0});
            mesh_.solid.push_back({fx + from, fy, fz + 0.1F, color, uv.u0, uv.v1});
            mesh_.solid.push_back({fx + to, fy, fz + 0.9F, color, uv.u1, uv.v1});
            mesh_.solid.push_back({fx + to, fy + 1, fz + 0.9F, color, uv.u1, uv.v0});
        }
    }

    const Surroundings& around_;
    ChunkMesh& mesh_;
};

std::uint64_t keyOf(int chunkX, int chunkZ) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(chunkX)) << 32U | static_cast<std::uint32_t>(chunkZ);
}

struct Place {
    int x;
    int z;
    float distance;
};

/// The chunks within the view distance, the nearest first.
std::vector<Place> chunksAround(Vec3 position, int viewDistance) {
    const int centreX = static_cast<int>(std::floor(position.x)) >> 4;
    const int centreZ = static_cast<int>(std::floor(position.z)) >> 4;
    std::vector<Place> places;
    for (int dz = -viewDistance; dz <= viewDistance; ++dz) {
        for (int dx = -viewDistance; dx <= viewDistance; ++dx) {
            const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dz));
            if (distance <= static_cast<float>(viewDistance) + 0.5F) {
                places.push_back({centreX + dx, centreZ + dz, distance});
            }
        }
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.distance < b.distance; });
    return places;
}

} // namespace

std::shared_ptr<const ChunkMesh> WorldMesh::build(int chunkX, int chunkZ) const {
    auto mesh = std::make_shared<ChunkMesh>();
    const Surroundings around{world_, chunkX, chunkZ};
    MeshBuilder builder{around, *mesh};
    for (int z = 0; z < chunkEdge; ++z) {
        for (int x = 0; x < chunkEdge; ++x) {
            const Biome& biome = world_.biomeAt(chunkX * chunkEdge + x, chunkZ * chunkEdge + z);
            for (int y = 0; y < around.height(); ++y) {
                if (around.block(x, y, z) != Block::Air) {
                    builder.addBlock(x, y, z, biome);
                }
            }
        }
    }
    mesh->height = static_cast<float>(around.height());
    return mesh;
}

void WorldMesh::append(DrawList& list, Vec3 cameraPosition, int viewDistanceChunks, int budget) {
    constexpr float farOff = 1e7F;
    if (!(std::abs(cameraPosition.x) < farOff && std::abs(cameraPosition.y) < farOff &&
          std::abs(cameraPosition.z) < farOff)) {
        return;
    }
    std::unordered_map<std::uint64_t, std::shared_ptr<const ChunkMesh>> kept;
    for (const Place& place : chunksAround(cameraPosition, std::clamp(viewDistanceChunks, 0, 32))) {
        const std::uint64_t key = keyOf(place.x, place.z);
        const auto found = meshes_.find(key);
        const bool isKnown = found != meshes_.end();
        std::shared_ptr<const ChunkMesh> mesh = isKnown ? found->second : nullptr;
        if (!mesh && (isKnown || budget > 0)) {
            budget -= isKnown ? 0 : 1;
            mesh = build(place.x, place.z);
        }
        if (mesh) {
            list.terrain.push_back({mesh,
                                    {static_cast<float>(place.x * chunkEdge) - cameraPosition.x, -cameraPosition.y,
                                     static_cast<float>(place.z * chunkEdge) - cameraPosition.z}});
            kept.emplace(key, std::move(mesh));
        }
    }
    meshes_ = std::move(kept);
}

void WorldMesh::noteChange(int x, int z) {
    // Faces and light of a block reach one block further.
    for (int chunkX = (x - 1) >> 4; chunkX <= (x + 1) >> 4; ++chunkX) {
        for (int chunkZ = (z - 1) >> 4; chunkZ <= (z + 1) >> 4; ++chunkZ) {
            if (const auto found = meshes_.find(keyOf(chunkX, chunkZ)); found != meshes_.end()) {
                found->second = nullptr;
            }
        }
    }
}

} // namespace sandbox
