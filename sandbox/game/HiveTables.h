#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// What TheHive's far side has, says and does. docs/sandbox.md shows the same tables.
///
/// A text may hold one name in braces: {server}, where the player stands; {destination}, where he is about to go;
/// {map}; {seconds} until the match begins; {command}, as it was sent.
namespace sandbox {

/// One line of the chat. Several rows with the same command are one answer.
struct HiveAnswer {
    std::string_view sent;
    std::string_view text;
};

namespace hiveCommand {
inline constexpr std::string_view connection = "/connection";
/// For any code of hiveGames.
inline constexpr std::string_view queue = "/q CODE";
inline constexpr std::string_view hub = "/hub";
inline constexpr std::string_view warp = "/p warp";
inline constexpr std::string_view tooSoon = "one of these within 20 ticks of another";
inline constexpr std::string_view unknown = "any other command";
} // namespace hiveCommand

inline constexpr std::array hiveAnswers{
    HiveAnswer{hiveCommand::connection, "You are connected to proxy EU-1"},
    HiveAnswer{hiveCommand::connection, "You are connected to server name {server}"},
    HiveAnswer{hiveCommand::connection, "You are connected to server group MAIN"},
    HiveAnswer{hiveCommand::connection, "You are connected to region EU"},
    HiveAnswer{hiveCommand::queue, "§aJoining §f{destination}"},
    HiveAnswer{hiveCommand::hub, "§aJoining §f{destination}"},
    HiveAnswer{hiveCommand::warp, "§aYou warped your party"},
    HiveAnswer{hiveCommand::tooSoon, "§cYou are sending commands too quickly!"},
    HiveAnswer{hiveCommand::unknown, "§cUnknown command: {command}"},
};

enum class HiveEvent : std::uint8_t {
    Line,
    Title,
    ActionBar,
    Countdown, ///< An action bar once a second, from hiveCountdownSeconds down to 1.
    Player,    ///< One of that name comes in.
};
inline constexpr std::array<std::string_view, 5> hiveEventNames{"line", "title", "action bar", "countdown", "player"};
inline constexpr int hiveCountdownSeconds = 10;

/// Happens once, so many ticks after the player has come to a server of that kind.
struct HiveStep {
    std::string_view where;
    int ticks;
    HiveEvent event;
    std::string_view text;
};

namespace hivePlace {
inline constexpr std::string_view hub = "hub";
inline constexpr std::string_view game = "game";
} // namespace hivePlace

inline constexpr std::array hiveSteps{
    HiveStep{hivePlace::hub, 5, HiveEvent::Line, "§6[§e!§6] §fWelcome to TheHive! /q sky-duos brings you into a game"},
    HiveStep{hivePlace::game, 0, HiveEvent::Player, "Maple"},
    HiveStep{hivePlace::game, 0, HiveEvent::Player, "Rusty Fox"},
    HiveStep{hivePlace::game, 10, HiveEvent::ActionBar, "§aWaiting for players..."},
    HiveStep{hivePlace::game, 30, HiveEvent::Player, "Juniper7"},
    HiveStep{hivePlace::game, 45, HiveEvent::Player, "Otter"},
    HiveStep{hivePlace::game, 55, HiveEvent::Line, "§b§l» §r§e{map} §7won the vote!"},
    HiveStep{hivePlace::game, 60, HiveEvent::Countdown, "§aStarting in §f§l{seconds}"},
    HiveStep{hivePlace::game, 100, HiveEvent::Line, "§6[§e!§6] §fTeaming is not allowed"},
    HiveStep{hivePlace::game, 260, HiveEvent::Title, "§a§lGO!"},
    HiveStep{hivePlace::game, 260, HiveEvent::Line, "§eThe match has begun"},
    HiveStep{hivePlace::game, 300, HiveEvent::Line, "§6[§e!§6] §fTired of it? /hub brings you back"},
    HiveStep{hivePlace::game, 330, HiveEvent::Line, "§cOtter §7fell to §aMaple"},
    HiveStep{hivePlace::game, 360, HiveEvent::Line, "§6§lGame OVER!"},
    HiveStep{hivePlace::game, 360, HiveEvent::Title, "§6§lGame OVER!"},
};

struct HiveGame {
    /// Its servers are called the same in capitals, with a number.
    std::string_view code;
    /// By turns.
    std::array<std::string_view, 2> maps;
};

inline constexpr std::array hiveGames{
    HiveGame{"sky", {"Snowballance", "Volcano"}},
    HiveGame{"sky-duos", {"Anora", "Dynasty"}},
    HiveGame{"sky-squads", {"Alpine", "Armada"}},
    HiveGame{"sky-mega", {"Monument", "Timber"}},
    HiveGame{"sky-kits", {"Crypt", "Turmoil"}},
    HiveGame{"sky-kits-duos", {"Galactic", "Ruby"}},
    HiveGame{"sky-classic", {"Baroque", "Europa"}},
    HiveGame{"sky-classic-squads", {"Bazaar", "Beyond"}},
    HiveGame{"bed", {"Aero", "Igloo"}},
    HiveGame{"bed-duos", {"Ablaze", "Oasis"}},
    HiveGame{"bed-squads", {"Cobalt", "Tesla Labs"}},
    HiveGame{"sg", {"Flurry", "Vista"}},
    HiveGame{"sg-duos", {"Blossom", "Mobius"}},
    HiveGame{"murder", {"Backrooms", "Museum"}},
    HiveGame{"dr", {"Metropolis", "Zoo"}},
    HiveGame{"drop", {"Abyss", "Verdant"}},
    HiveGame{"ctf", {"Altara", "Lago"}},
    HiveGame{"bridge", {"City: Tunnel", "Cubic: Gap"}},
    HiveGame{"bridge-duos", {"City: Tunnel", "Cubic: Gap"}},
    HiveGame{"party", {"Meadow Hall", "Harbour"}},
    HiveGame{"ground", {"Azure", "Palace"}},
    HiveGame{"grav", {"Circuit Board", "Tomes"}},
    HiveGame{"hide", {"Boardwalk", "Hospital"}},
    HiveGame{"gi", {"Old Manor", "Lantern Street"}},
    HiveGame{"build", {"Workbench", "Drawing Board"}},
};

} // namespace sandbox
