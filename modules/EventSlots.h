#pragma once

#include "modules/Module.h"

#include <bitset>
#include <cstddef>
#include <type_traits>

namespace velmor {

/// What a class of modules may override and a walk wants to know of.
enum class EventSlot : std::size_t {
    LocalPlayerTick,
    Tick,
    Key,
    Render,
    RenderHud,
    RenderWorld,
    MoveInput,
    LocalPlayerUpdate,
    ChatLine,
    PacketSend,
    PacketReceive,
    ActorEvent,
    ContainerEvent,
    Scroll,
    KeybindMouse,
    Mouse,
    Attack,
    FrameEnd,
    /// isEnabled() or runsWhenDisabled(): whether the module has an answer of its own to who gets an event.
    Gate,
    Count,
};

using EventSlots = std::bitset<static_cast<std::size_t>(EventSlot::Count)>;

/// The slots that `T` or a class between it and Module overrides, read off the types of its member functions. One that
/// can't be named from here (private, overloaded) counts as overridden, which costs a call and is always right.
template <typename T>
EventSlots overriddenSlots() {
    EventSlots slots;
    const auto note = [&slots](EventSlot slot, bool inherited) { slots[static_cast<std::size_t>(slot)] = !inherited; };

#define VELMOR_INHERITED(function)                                                                                     \
    requires {                                                                                                         \
        requires std::is_same_v<decltype(&T::function), decltype(&Module::function)>;                                  \
    }
    note(EventSlot::LocalPlayerTick, VELMOR_INHERITED(onLocalPlayerTick));
    note(EventSlot::Tick, VELMOR_INHERITED(onTick));
    note(EventSlot::Key, VELMOR_INHERITED(onKey));
    note(EventSlot::Render, VELMOR_INHERITED(onRender));
    note(EventSlot::RenderHud, VELMOR_INHERITED(onRenderHud));
    note(EventSlot::RenderWorld, VELMOR_INHERITED(onRenderWorld));
    note(EventSlot::MoveInput, VELMOR_INHERITED(onMoveInput));
    note(EventSlot::LocalPlayerUpdate, VELMOR_INHERITED(onLocalPlayerUpdate));
    note(EventSlot::ChatLine, VELMOR_INHERITED(onChatLine));
    note(EventSlot::PacketSend, VELMOR_INHERITED(onPacketSend));
    note(EventSlot::PacketReceive, VELMOR_INHERITED(onPacketReceive));
    note(EventSlot::ActorEvent, VELMOR_INHERITED(onActorEvent));
    note(EventSlot::ContainerEvent, VELMOR_INHERITED(onContainerEvent));
    note(EventSlot::Scroll, VELMOR_INHERITED(onScroll));
    note(EventSlot::KeybindMouse, VELMOR_INHERITED(onKeybindMouse));
    note(EventSlot::Mouse, VELMOR_INHERITED(onMouse));
    note(EventSlot::Attack, VELMOR_INHERITED(onAttack));
    note(EventSlot::FrameEnd, VELMOR_INHERITED(onFrameEnd));
    note(EventSlot::Gate, VELMOR_INHERITED(isEnabled) && VELMOR_INHERITED(runsWhenDisabled));
#undef VELMOR_INHERITED
    return slots;
}

} // namespace velmor
