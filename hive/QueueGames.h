#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

struct QueueTeamSize {
    std::string_view name;
    /// Behind the code of a game.
    std::string_view codeEnd;
};

/// By their ids in a list of choices.
inline constexpr std::array queueTeamSizes{
    QueueTeamSize{"Solo", ""},
    QueueTeamSize{"Duo", "-duos"},
    QueueTeamSize{"Squad", "-squads"},
    QueueTeamSize{"Mega", "-mega"},
};

/// A game that TheHive can be asked for.
struct QueueGame {
    std::string_view name;
    std::string_view code;
    /// Teams are of more than one size, so which one is part of the question.
    bool takesTeamSize{};
    /// Whether it is played in teams of each size. Solo is in every list, where it stands for no choice at all.
    std::array<bool, queueTeamSizes.size()> teamSizes{true};
};

/// By their ids in a list of choices.
inline constexpr std::array queueGames{
    QueueGame{"SkyWars", "sky", true, {true, true, true, true}},
    QueueGame{"Sky-Kits", "sky-kits", true, {true, true, false, false}},
    QueueGame{"BedWars", "bed", true, {true, true, true, false}},
    QueueGame{"SurvivalGames", "sg", true, {true, true, false, false}},
    QueueGame{"MurderMystery", "murder"},
    QueueGame{"Deathrun", "dr"},
    QueueGame{"Block-Drop", "drop"},
    QueueGame{"CTF", "ctf"},
    QueueGame{"Bridge", "bridge", true, {true, true, false, false}},
    QueueGame{"Party", "party"},
    QueueGame{"Ground", "ground"},
    QueueGame{"Gravity", "grav"},
    QueueGame{"Hide", "hide"},
    QueueGame{"Sky-Classic", "sky-classic", true, {true, false, true, false}},
};

} // namespace velmor
