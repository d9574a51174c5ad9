#pragma once

namespace velmor {

class ModuleManager;

/// Adds every module there is, in the order in which they were given their place. For ModuleManager::initModules().
void registerModules(ModuleManager& manager);

} // namespace velmor
