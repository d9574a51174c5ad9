#include "core/hooks/HookRefusal.h"

#include "core/base/Scrambled.h"

namespace velmor {

std::string textOf(HookRefusal refusal) {
    switch (refusal) {
    case HookRefusal::NoAddress:
        return scrambled<"it was not found">();
    case HookRefusal::NotReadable:
        return scrambled<"it can't be read">();
    case HookRefusal::NotCode:
        return scrambled<"it is no code">();
    case HookRefusal::NoLibrary:
        return scrambled<"hooks can't be made now">();
    case HookRefusal::NoMemoryNear:
        return scrambled<"there is no free memory near it">();
    case HookRefusal::OverlapsAnother:
        return scrambled<"another hook lies over its first bytes">();
    case HookRefusal::TooShort:
        return scrambled<"it is too short">();
    case HookRefusal::BranchesBack:
        return scrambled<"it branches into its first bytes">();
    case HookRefusal::CallsWithin:
        return scrambled<"it calls from within its first bytes">();
    case HookRefusal::Breakpoint:
        return scrambled<"a breakpoint stands in its first bytes">();
    case HookRefusal::NoInstruction:
        return scrambled<"its first bytes are no instructions">();
    case HookRefusal::Immovable:
        return scrambled<"an instruction in its first bytes can't be moved">();
    case HookRefusal::OutOfReach:
        return scrambled<"its first instructions name something that is too far from where they go">();
    case HookRefusal::None:
        break;
    }
    return {};
}

} // namespace velmor
