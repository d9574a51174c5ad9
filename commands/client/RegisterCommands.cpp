#include "commands/client/RegisterCommands.h"

#include "commands/CommandManager.h"
#include "commands/client/BindCommand.h"
#include "commands/client/ClearChatCommand.h"
#include "commands/client/ConfigCommand.h"
#include "commands/client/CoordsCommand.h"
#include "commands/client/DodgeCommand.h"
#include "commands/client/EjectCommand.h"
#include "commands/client/HelpCommand.h"
#include "commands/client/HiveStatsCommand.h"
#include "commands/client/NickCommand.h"
#include "commands/client/PlayerInfoCommand.h"
#include "commands/client/SayCommand.h"
#include "commands/client/SeedCommand.h"
#include "commands/client/ServerCommand.h"
#include "commands/client/SetCrosshairCommand.h"
#include "commands/client/SetHitCommand.h"
#include "commands/client/SetOverlayCommand.h"
#include "commands/client/SetPrefixCommand.h"
#include "commands/client/TextHotkeyCommand.h"
#include "commands/client/UnbindCommand.h"
#include "commands/client/WaypointCommand.h"

namespace velmor {

void registerCommands(CommandManager& manager) {
    manager.addCommand<SetCrosshairCommand>();
    manager.addCommand<PlayerInfoCommand>();
    manager.addCommand<SetOverlayCommand>();
    manager.addCommand<TextHotkeyCommand>();
    manager.addCommand<ClearChatCommand>();
    manager.addCommand<HiveStatsCommand>();
    manager.addCommand<SetPrefixCommand>();
    manager.addCommand<WaypointCommand>();
    manager.addCommand<ConfigCommand>();
    manager.addCommand<CoordsCommand>();
    manager.addCommand<SetHitCommand>();
    manager.addCommand<ServerCommand>();
    manager.addCommand<UnbindCommand>();
    manager.addCommand<DodgeCommand>();
    manager.addCommand<EjectCommand>();
    manager.addCommand<HelpCommand>();
    manager.addCommand<BindCommand>();
    manager.addCommand<SeedCommand>();
    manager.addCommand<NickCommand>();
    manager.addCommand<SayCommand>();
}

} // namespace velmor
