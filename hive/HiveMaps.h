#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmor {

/// The games whose maps are known. A bit each, which is numbered as in HiveMapAvoider's list to choose from.
namespace hiveMapGame {
enum Bits : std::uint16_t {
    skyWars = 1 << 0,
    skyKits = 1 << 1,
    bedWars = 1 << 2,
    survivalGames = 1 << 3,
    murderMystery = 1 << 4,
    deathrun = 1 << 5,
    blockDrop = 1 << 6,
    ctf = 1 << 7,
    bridge = 1 << 8,
    ground = 1 << 9,
    gravity = 1 << 10,
    hide = 1 << 11,
};
} // namespace hiveMapGame

/// The sizes of their teams, in the same way.
namespace hiveMapTeam {
enum Bits : std::uint8_t {
    solo = 1 << 0,
    duo = 1 << 1,
    squad = 1 << 2,
    mega = 1 << 3,
    royale = 1 << 4,
};
} // namespace hiveMapTeam

/// A map of TheHive's.
struct HiveMap {
    /// Where it is played. All sizes if the game's maps don't depend on that.
    std::uint16_t games;
    std::uint8_t teamSizes;
    /// Unique, and the key in the config. Blanks at its end tell it from another game's map that is called the same.
    std::string_view name;
    /// As the server says it.
    std::string_view announced{name.substr(0, name.find_last_not_of(' ') + 1)};
};

inline constexpr std::size_t hiveMapCount = 276;

/// All of them, game by game.
[[nodiscard]] std::span<const HiveMap, hiveMapCount> hiveMaps();

} // namespace velmor
