#include "core/hooks/Hook.h"

#include "core/hooks/HookLibrary.h"
#include "core/platform/Memory.h"

#include <new>

namespace velmor {
namespace {

constexpr std::size_t readableAtTarget = 8;

} // namespace

Hook::Hook(void* target, void* detour) : target{target} {
    if (target == nullptr) {
        refusal = HookRefusal::NoAddress;
    } else if (!isReadable(target, readableAtTarget)) {
        refusal = HookRefusal::NotReadable;
    } else {
        const auto created = createHook(target, detour);
        refusal = created.refusal;
        trampoline.store(created.trampoline, std::memory_order_release);
    }
}

Hook::~Hook() {
    if (target != nullptr) {
        disableHook(target);
    }
}

std::unique_ptr<Hook> makeHook(void* target, void* detour) {
    return std::unique_ptr<Hook>{new (std::nothrow) Hook{target, detour}};
}

} // namespace velmor
