#include "core/detours/GameHook.h"

#include "core/Log.h"
#include "core/base/Scrambled.h"

#include <cstdio>
#include <utility>

namespace velmor {

void storeHook(HookSlot& slot, void* target, void* detour, const std::string& name) {
    auto hook = makeHook(target, detour);
    if (hook != nullptr && hook->refusal != HookRefusal::None) {
        logLine(scrambled<"No hook on ">() + name + ": " + textOf(hook->refusal));
    }
    slot.store(std::move(hook));
}

std::string hashName(std::uint64_t hash) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

} // namespace velmor
