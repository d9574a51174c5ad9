#include "hive/HiveGames.h"

#include <array>

namespace velmor {
namespace {

struct Game {
    /// What its codes begin with. Where several rows fit, the longest one does.
    std::string_view code;
    std::string_view name;
};

constexpr std::array games{
    Game{"sky", "SkyWars"},     Game{"sky-kits", "SkyKits"}, Game{"sky-classic", "Sky-Classic"},
    Game{"bed", "BedWars"},     Game{"sg", "SurvivalGames"}, Game{"murder", "MurderMystery"},
    Game{"dr", "Deathrun"},     Game{"drop", "Block-Drop"},  Game{"ctf", "CTF"},
    Game{"bridge", "Bridge"},   Game{"party", "Party"},      Game{"ground", "GroundWars"},
    Game{"grav", "Gravity"},    Game{"hide", "Hide&Seek"},   Game{"gi", "GhostInvasion"},
    Game{"build", "JustBuild"},
};

} // namespace

std::string hiveGameName(std::string_view code) {
    Game best{"", code};
    for (const Game& game : games) {
        if (code.starts_with(game.code) && game.code.size() > best.code.size()) {
            best = game;
        }
    }
    return std::string(best.name);
}

} // namespace velmor
