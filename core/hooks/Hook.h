#pragma once

#include "core/hooks/HookRefusal.h"

#include <atomic>
#include <memory>

namespace velmor {

/// The record of one hook: `detour` in the place of the game's function at `target`. It is made inactive; see
/// core/hooks/HookLibrary.h for the life of all hooks.
class Hook {
public:
    /// If `target` is null or can't be read, or the function there can't be hooked, the record stands for nothing:
    /// `trampoline` stays null and the detour never runs. A second record for a target gets the same trampoline, and
    /// its detour takes over.
    Hook(void* target, void* detour);
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    /// Disables the hook on `target`.
    ~Hook();

    void* const target;
    /// Runs the game's function as if it weren't hooked. Atomic, since a detour reads it with no other order between it
    /// and the thread that made the hook than the changed code itself.
    std::atomic<void*> trampoline{};
    HookRefusal refusal{}; ///< Why the trampoline is null.
};

/// Null if the record can't be allocated.
[[nodiscard]] std::unique_ptr<Hook> makeHook(void* target, void* detour);

/// The place of one hook for the life of the client.
class HookSlot {
public:
    constexpr HookSlot() = default;
    HookSlot(const HookSlot&) = delete;
    HookSlot& operator=(const HookSlot&) = delete;
    ~HookSlot() { store(nullptr); }

    /// Replaces the record that is in the slot, and so disables its hook.
    void store(std::unique_ptr<Hook> hook) { delete hook_.exchange(hook.release(), std::memory_order_acq_rel); }

    /// Null while the slot is empty. Good until the next store().
    [[nodiscard]] Hook* get() const { return hook_.load(std::memory_order_acquire); }

    /// The game's function, to be called as a `Function` (such as float(void*)). Null if the slot has none.
    template <typename Function>
    [[nodiscard]] Function* trampoline() const {
        const auto* hook = get();
        return hook == nullptr ? nullptr
                               : reinterpret_cast<Function*>(hook->trampoline.load(std::memory_order_acquire));
    }

private:
    std::atomic<Hook*> hook_{};
};

} // namespace velmor
