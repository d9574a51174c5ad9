#pragma once

namespace velmor {

class CommandManager;

/// Adds every command there is. For CommandManager::init().
void registerCommands(CommandManager& manager);

} // namespace velmor
