#include "sandbox/present/EffectIcons.h"

#include "sandbox/present/IconCanvas.h"

#include <algorithm>
#include <array>

namespace sandbox {
namespace {

constexpr int signEdge = 7;

struct EffectSign {
    std::string_view name;
    IconColor color;
    /// Seven rows of seven places, from the top.
    std::string_view places;
};

// clang-format off
constexpr std::array<EffectSign, 30> signs{{
    {"speed", 0x7CC6E8, "......./##.##../.##.##./..##.##/.##.##./##.##../......."},
    {"slowness", 0x7A90A8, "......./..##.##/.##.##./##.##../.##.##./..##.##/......."},
    {"haste", 0xE8C83C, ".####../....##./....###/...#.##/..#...#/.#...../#......"},
    {"mining_fatigue", 0x8A8060, ".###.../....##./....##./......./..#..../.#...../#......"},
    {"strength", 0xD0504A, ".....##/....###/...###./#.###../####.../.##..../#.#...."},
    {"instant_health", 0xF04A6A, "..###../..###../#######/#######/#######/..###../..###.."},
    {"instant_damage", 0x8C2A2A, "#..#..#/.#.#.#./..###../#######/..###../.#.#.#./#..#..#"},
    {"jump_boost", 0x6EE06A, "...#.../..###../.##.##./##.#.##/..###../.##.##./##...##"},
    {"nausea", 0x86B04A, "######./#....#./#.##.#./#.#..#./#.####./#....../#######"},
    {"regeneration", 0xE878C0, ".##.##./#######/#######/#######/.#####./..###../...#..."},
    {"resistance", 0xA8B0C0, "#######/#..#..#/#..#..#/#######/#..#..#/.#.#.#./..###.."},
    {"fire_resistance", 0xF09030, "...#.../..##.../.###.#./.#####./######./######./.####.."},
    {"water_breathing", 0x4A90E8, ".##..../####.../####.##/.##..##/......./..##.../..##..."},
    {"invisibility", 0xC8D0D8, "..#.#../.#...#./..#.#../......./.#.#.#./......./.#...#."},
    {"blindness", 0x707880, "......#/..####./.#..##./#..#..#/.##..#./.####../#......"},
    {"night_vision", 0x5A6AE0, "......./..###../.#...#./#..#..#/.#...#./..###../......."},
    {"hunger", 0xA88048, "....##./...####/..#####/..####./..##.../##...../##....."},
    {"weakness", 0x807888, "....##./...##../....#../.##..../..#..../.#.#.../#......"},
    {"poison", 0x5EA83A, "...#.../...#.../..###../.#####./.#####./.#####./..###.."},
    {"wither", 0x4A4444, ".#####./#######/#..#..#/#######/.##.##./.#####./.#.#.#."},
    {"health_boost", 0xF08040, ".##.##./#..#..#/#.....#/#.....#/.#...#./..#.#../...#..."},
    {"absorption", 0xE8C030, ".##.##./###.###/##...##/###.###/.#####./..###../...#..."},
    {"saturation", 0xE0A060, "......./#######/#######/.#####./.#####./..###../.#####."},
    {"levitation", 0xD8D0FF, "...#.../..###../.#####./#######/..###../..###../..###.."},
    {"fatal_poison", 0x3C7040, "...#.../..###../.#####./##.#.##/#######/.##.##./..###.."},
    {"conduit_power", 0x30C8C0, "...#.../..#.#../.#.#.#./#.###.#/.#.#.#./..#.#../...#..."},
    {"slow_falling", 0xE8E0C8, ".....##/...####/..####./..####./.###.../.#...../#......"},
    {"bad_omen", 0x6A7A30, "#.....#/##...##/#######/#.#.#.#/#######/.#...#./.##.##."},
    {"village_hero", 0x44D860, "...#.../..###../#######/.#####./..###../.##.##./##...##"},
    {"darkness", 0x38406A, "..###../.##..../##...../##...../##...../.##..../..###.."},
}};
// clang-format on

} // namespace

std::optional<Image> effectIcon(std::string_view name) {
    constexpr std::string_view ending = "_effect";
    if (!name.ends_with(ending)) {
        return std::nullopt;
    }
    name.remove_suffix(ending.size());
    const auto sign = std::find_if(signs.begin(), signs.end(), [&](const EffectSign& row) { return row.name == name; });
    if (sign == signs.end()) {
        return std::nullopt;
    }
    IconCanvas icon;
    for (int i = 0; i < signEdge * signEdge; ++i) {
        const int row = i / signEdge;
        const int column = i % signEdge;
        // Rows are divided by a sign of their own.
        if (sign->places[static_cast<std::size_t>(row * (signEdge + 1) + column)] == '#') {
            icon.rect(1 + 2 * column, 1 + 2 * row, 2 + 2 * column, 2 + 2 * row, sign->color);
        }
    }
    return icon.finish();
}

} // namespace sandbox
