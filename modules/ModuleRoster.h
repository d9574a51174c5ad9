#pragma once

#include "modules/EventSlots.h"
#include "modules/Module.h"
#include "modules/ModuleBlock.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace velmor {

/// All modules of one run of the client, in the orders in which they are asked for. Filled, then sealed, by one thread;
/// nothing of it changes from then on but the modules' own state, so that any number of threads read it without a lock.
class ModuleRoster {
public:
    ModuleRoster() = default;
    ~ModuleRoster();
    ModuleRoster(const ModuleRoster&) = delete;
    ModuleRoster& operator=(const ModuleRoster&) = delete;

    /// An id that is already there keeps its module.
    void add(std::int32_t id, std::shared_ptr<Module> module, EventSlots overridden);
    /// Makes the lists out of what was added.
    void seal();

    struct Entry {
        std::shared_ptr<Module> module;
        EventSlots overridden;
    };
    /// By id, which is the order of the walks.
    std::map<std::int32_t, Entry> entries;

    // Made by seal().

    /// In the order of the walks.
    std::vector<Module*> modules;
    std::vector<ModuleBlock> blocks;
    /// By name in byte order, upper case before lower case. Of several with one name the first that was added.
    std::vector<std::shared_ptr<Module>> sorted;

    /// The roster that was retired before this one; set when this one is retired itself.
    mutable std::unique_ptr<const ModuleRoster> older;

private:
    std::vector<std::shared_ptr<Module>> inOrderOfAdding;
};

} // namespace velmor
