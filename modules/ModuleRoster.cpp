#include "modules/ModuleRoster.h"

#include "core/base/LowerCase.h"

#include <algorithm>
#include <utility>

namespace velmor {

ModuleRoster::~ModuleRoster() {
    // A module may have other owners, and its switch lies in a block.
    for (Module* module : modules) {
        module->enabled.moveHome();
    }
}

void ModuleRoster::add(std::int32_t id, std::shared_ptr<Module> module, EventSlots overridden) {
    const auto [entry, isNew] = entries.try_emplace(id, Entry{std::move(module), overridden});
    if (isNew) {
        Module& taken = *entry->second.module;
        taken.shownName = taken.getDisplayName();
        taken.searchName = lowerCase(taken.shownName);
        inOrderOfAdding.push_back(entry->second.module);
    }
}

void ModuleRoster::seal() {
    blocks = std::vector<ModuleBlock>((entries.size() + ModuleBlock::capacity - 1) / ModuleBlock::capacity);
    for (const auto& [id, entry] : entries) {
        const std::size_t place = modules.size() % ModuleBlock::capacity;
        ModuleBlock& block = blocks[modules.size() / ModuleBlock::capacity];
        const std::uint64_t bit = std::uint64_t{1} << place;
        Module* module = entry.module.get();
        modules.push_back(module);
        block.modules[place] = module;
        block.occupied |= bit;
        for (std::size_t slot = 0; slot < entry.overridden.size(); ++slot) {
            block.overriders[slot] |= entry.overridden[slot] ? bit : 0;
        }
        module->enabled.moveTo(block.enabled, static_cast<unsigned>(place));
    }

    sorted = std::move(inOrderOfAdding);
    const auto byName = [](const auto& a, const auto& b) { return a->getName() < b->getName(); };
    const auto sameName = [](const auto& a, const auto& b) { return a->getName() == b->getName(); };
    std::stable_sort(sorted.begin(), sorted.end(), byName);
    sorted.erase(std::unique(sorted.begin(), sorted.end(), sameName), sorted.end());
}

} // namespace velmor
