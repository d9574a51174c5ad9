#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

class LocalPlayer;
class Waypoints;
struct Waypoint;

/// Keeps the places that the user wants to find again.
class WaypointCommand final : public Command {
public:
    static constexpr std::string_view className = "WaypointCommand";

    WaypointCommand();

    bool execute(const Arguments& args) override;

private:
    static bool execute(Waypoints& module, const LocalPlayer& player, const Arguments& args);
    static void add(Waypoints& module, const std::string& waypointName, const Waypoint& waypoint);
    static void remove(Waypoints& module, const std::string& waypointName);
};

} // namespace velmor
