#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

enum class OptionType : std::int32_t { Bool = 1, Float = 2, Int = 3 };

/// The ids of the options that the client knows.
namespace optionId {
inline constexpr std::int32_t viewBobbing = 38;
inline constexpr std::int32_t fieldOfView = 49;
/// Each of these six keeps one thing out of the picture.
inline constexpr std::int32_t noEntities = 318;
inline constexpr std::int32_t noBlockEntities = 319;
inline constexpr std::int32_t noParticles = 320;
inline constexpr std::int32_t noSky = 321;
inline constexpr std::int32_t noWeather = 322;
inline constexpr std::int32_t noHud = 323;
inline constexpr std::int32_t hideHud = 444;
} // namespace optionId

/// Where the world is seen from, by the game's numbers.
namespace perspective {
inline constexpr std::int32_t firstPerson = 0;
inline constexpr std::int32_t fromBack = 1;
inline constexpr std::int32_t fromFront = 2;
} // namespace perspective

/// One option of the game.
struct GameOption {
    OptionType type{OptionType::Bool};
    bool boolValue{};
    /// A locked option counts as off.
    bool locked{};
    float value{};
    float minimum{};
    float maximum{};
    float defaultValue{};
};

/// A named action and the keys bound to it.
struct KeyMapping {
    std::string action;
    std::vector<std::int32_t> keys;
};

/// The game's options. Read through the functions that the game has for them.
class GameOptions {
protected:
    ~GameOptions() = default;
};

} // namespace velmor
