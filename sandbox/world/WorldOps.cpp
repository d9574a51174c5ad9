#include "sandbox/world/WorldOps.h"

#include "sandbox/world/BlockTextures.h"
#include "sandbox/world/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace sandbox {

namespace {

Vec3 difference(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

/// From 0 to 1, without a pattern that one could see.
float random(int x, int y, int z) {
    const auto part = [](int at, std::uint32_t factor) { return static_cast<std::uint32_t>(at) * factor; };
    std::uint32_t value = part(x, 374761393U) + part(y, 668265263U) + part(z, 1440662683U);
    value = (value ^ value >> 13U) * 1274126177U;
    return static_cast<float>((value ^ value >> 16U) & 0xFFFFU) / 65535;
}

void append(DrawList& list, int primitive, std::string_view material, std::vector<Vertex> vertices) {
    list.world.push_back({BatchOp{primitive, std::string(material), {}, std::move(vertices)}, {}, DrawnBy::Game});
}

} // namespace

void appendBox(std::vector<Vertex>& vertices, Vec3 low, Vec3 high, Color color, const Matrix4& matrix) {
    struct Side {
        float light;
        std::array<int, 4> corners;
    };
    // A corner's bits say whether it is at the high end of x, y and z.
    static constexpr std::array<Side, 6> sides{{{0.55F, {0, 1, 5, 4}},
                                                {1.0F, {2, 6, 7, 3}},
                                                {0.8F, {0, 2, 3, 1}},
                                                {0.8F, {4, 5, 7, 6}},
                                                {0.65F, {0, 4, 6, 2}},
                                                {0.65F, {1, 3, 7, 5}}}};
    for (const Side& side : sides) {
        for (const int corner : side.corners) {
            const Vec3 place = transform(
                matrix, {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z});
            vertices.push_back({place.x,
                                place.y,
                                place.z,
                                {color.r * side.light, color.g * side.light, color.b * side.light, color.a}});
        }
    }
}

void appendBlockOutline(DrawList& list, const velmor::Box& shape, Vec3 camera, Color color) {
    // A little outside the block, so that its faces don't hide the lines.
    constexpr float margin = 0.003F;
    const Vec3 low = difference(shape.low, camera);
    const Vec3 high = difference(shape.high, camera);
    const auto corner = [&](int bits) {
        return Vertex{bits & 1 ? high.x + margin : low.x - margin, bits & 2 ? high.y + margin : low.y - margin,
                      bits & 4 ? high.z + margin : low.z - margin, color};
    };
    // One stroke around the bottom, up and around the top; then the three edges that it left out.
    static constexpr std::array<int, 10> stroke{0, 1, 5, 4, 0, 2, 3, 7, 6, 2};
    std::vector<Vertex> path;
    std::transform(stroke.begin(), stroke.end(), std::back_inserter(path), corner);
    append(list, 5, "lines", std::move(path));
    for (const int edge : {1, 5, 4}) {
        append(list, 5, "lines", {corner(edge), corner(edge + 2)});
    }
}

void appendTnt(DrawList& list, Vec3 feet, float flash, float scale, Vec3 camera) {
    const Vec3 place = difference(feet, camera);
    const Matrix4 matrix =
        multiply(translation({place.x, place.y + 0.5F * scale, place.z}), scaling({scale, scale, scale}));
    BatchOp batch{1, "entity", "blocks", {}};
    appendCube(batch.vertices, {Tile::TntTop, Tile::TntSide}, matrix);
    list.world.push_back({std::move(batch), {}, DrawnBy::Game});
    if (flash > 0) {
        std::vector<Vertex> shell;
        appendBox(shell, {-0.502F, -0.502F, -0.502F}, {0.502F, 0.502F, 0.502F}, {2, 2, 2, flash}, matrix);
        append(list, 1, "entity", std::move(shell));
    }
}

void appendRain(DrawList& list, const World& world, Vec3 camera, const Precipitation& falling, std::int64_t ticks) {
    const float rainLevel = falling.level;
    if (!(rainLevel > 0)) {
        return;
    }
    constexpr int reach = 9;
    const int cameraX = static_cast<int>(std::floor(camera.x));
    const int cameraZ = static_cast<int>(std::floor(camera.z));
    std::vector<Vertex> drops;
    for (int x = cameraX - reach; x <= cameraX + reach; ++x) {
        for (int z = cameraZ - reach; z <= cameraZ + reach; ++z) {
            const Biome& biome = world.biomeAt(x, z);
            const bool snow = falling.isSnowHere || biome.temperature < 0.15F;
            if (!snow && biome.temperature >= 1) {
                continue;
            }
            const auto ground = static_cast<float>(world.surfaceHeight(x, z));
            const float speed = snow ? 0.06F : 0.7F;
            const Color color = snow ? Color{1, 1, 1, 0.8F * rainLevel} : Color{0.55F, 0.65F, 0.95F, 0.45F * rainLevel};
            for (int i = 0; i < 3; ++i) {
                const float fall = std::fmod(random(x, i, z) * 16 + static_cast<float>(ticks % 100000) * speed, 16.0F);
                const float bottom = camera.y + 8 - fall;
                if (bottom < ground) {
                    continue;
                }
                const float px = static_cast<float>(x) + random(x, i + 8, z) - camera.x;
                const float pz = static_cast<float>(z) + random(z, i + 8, x) - camera.z;
                const float away = std::hypot(px, pz);
                if (away < 1.5F) {
                    continue;
                }
                // A thin upright strip that faces the camera.
                const float width = (snow ? 0.03F : 0.009F) / away;
                const float y = bottom - camera.y;
                const float top = y + (snow ? 0.1F : 0.8F);
                for (const auto& [side, height] : {std::pair{-1.0F, top}, {-1.0F, y}, {1.0F, y}, {1.0F, top}}) {
                    drops.push_back({px - pz * width * side, height, pz + px * width * side, color});
                }
            }
        }
    }
    append(list, 1, "weather", std::move(drops));
}

namespace {

/// Ring of haze from below the horizon up to where the sky has its own colour.
void appendHaze(std::vector<Vertex>& out, const Color& fog) {
    constexpr int sides = 24;
    constexpr std::array<std::pair<float, float>, 4> rings{
        {{-100.0F, 1.0F}, {0.0F, 1.0F}, {22.0F, 0.45F}, {60.0F, 0.0F}}};
    const auto vertex = [&](int side, const std::pair<float, float>& ring) {
        const float angle = 2 * 3.14159265F * static_cast<float>(side) / sides;
        return Vertex{100 * std::cos(angle), ring.first, 100 * std::sin(angle), {fog.r, fog.g, fog.b, ring.second}};
    };
    for (int side = 0; side < sides; ++side) {
        for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
            out.insert(out.end(), {vertex(side, rings[i]), vertex(side, rings[i + 1]), vertex(side + 1, rings[i + 1]),
                                   vertex(side + 1, rings[i])});
        }
    }
}

/// A square in the sky, seen from its middle, at the height that `turn` gives.
void appendSkySquare(std::vector<Vertex>& out, const Matrix4& turn, Vec2 place, float size, const Color& color) {
    for (const auto& [dx, dz] : {std::pair{-1.0F, -1.0F}, {-1.0F, 1.0F}, {1.0F, 1.0F}, {1.0F, -1.0F}}) {
        const Vec3 corner = transform(turn, {place.x + dx * size, 100, place.y + dz * size});
        out.push_back({corner.x, corner.y, corner.z, color});
    }
}

void appendStars(std::vector<Vertex>& out, const Matrix4& turn, float brightness) {
    for (int i = 0; i < 420; ++i) {
        // Even over the sphere: height and angle, each by chance.
        const float height = random(i, 1, 0) * 2 - 1;
        const float angle = random(i, 2, 0) * 360;
        const Matrix4 place =
            multiply(turn, multiply(rotation(angle, {0, 1, 0}), rotation(std::acos(height) * 57.29578F, {1, 0, 0})));
        appendSkySquare(out, place, {}, 0.14F + 0.16F * random(i, 3, 0),
                        {1, 1, 0.9F + 0.1F * random(i, 4, 0), brightness * (0.4F + 0.6F * random(i, 5, 0))});
    }
}

void appendClouds(std::vector<Vertex>& out, Vec3 camera, float light, std::int64_t ticks) {
    constexpr float cell = 12;
    constexpr float height = 116;
    constexpr int reach = 18;
    if (camera.y > height - 4) {
        return;
    }
    const float drift = static_cast<float>(ticks % 1000000) * 0.02F;
    const int startX = static_cast<int>(std::floor((camera.x + drift) / cell));
    const int startZ = static_cast<int>(std::floor(camera.z / cell));
    for (int x = startX - reach; x <= startX + reach; ++x) {
        for (int z = startZ - reach; z <= startZ + reach; ++z) {
            if (random(x / 3, 7, z / 2) + 0.45F * random(x, 8, z) < 0.98F) {
                continue;
            }
            const float left = static_cast<float>(x) * cell - drift - camera.x;
            const float back = static_cast<float>(z) * cell - camera.z;
            const auto corner = [&](float dx, float dz) {
                const float away = std::hypot(left + dx, back + dz) / (cell * reach);
                return Vertex{
                    left + dx, height - camera.y, back + dz, {light, light, light, 0.75F * std::max(0.0F, 1 - away)}};
            };
            out.insert(out.end(), {corner(0, 0), corner(0, cell), corner(cell, cell), corner(cell, 0)});
        }
    }
}

} // namespace

void appendSky(DrawList& list, Vec3 camera, float timeOfDay, float rainLevel, std::int64_t ticks) {
    // The sun goes round over the x axis: up at noon, down at midnight.
    const Matrix4 turn = rotation(timeOfDay * 360, {0, 0, 1});
    const float day = std::clamp(std::cos(timeOfDay * 2 * 3.14159265F) * 2 + 0.5F, 0.0F, 1.0F);
    const float clear = 1 - std::clamp(rainLevel, 0.0F, 1.0F);
    std::vector<Vertex> sky;
    appendHaze(sky, list.fogColor);
    appendStars(sky, turn, (1 - day) * clear);
    for (const auto& [size, alpha] : {std::pair{15.0F, 0.10F}, {11.5F, 0.16F}}) {
        appendSkySquare(sky, turn, {}, size, {1, 0.95F, 0.7F, alpha * clear});
    }
    appendSkySquare(sky, turn, {}, 8, {1, 0.97F, 0.78F, clear});
    const Matrix4 opposite = rotation(timeOfDay * 360 + 180, {0, 0, 1});
    appendSkySquare(sky, opposite, {}, 6, {0.86F, 0.89F, 0.96F, clear});
    for (const auto& [x, z, size] : {std::array{-2.0F, -1.5F, 1.4F}, {2.2F, 1.8F, 1.0F}, {1.4F, -3.2F, 0.7F}}) {
        appendSkySquare(sky, opposite, {x, z}, size, {0.72F, 0.75F, 0.84F, clear});
    }
    appendClouds(sky, camera, 0.25F + 0.75F * day, ticks);
    append(list, 1, worldMaterial::sky, std::move(sky));
}

} // namespace sandbox
