#pragma once

namespace velmor {

using Function = long(long);

/// What the tests' detours add to the result.
constexpr long mark = 1000;

template <typename T>
void* address(T* function) {
    return reinterpret_cast<void*>(function);
}

} // namespace velmor

// The functions of Targets.S.
extern "C" {
velmor::Function taggedJump, plainJump, unalignedJump, shortJumpWithPadding, framePointer, landingPad, manySmall,
    loadsBeside, comparesBeside, shortBranch, longBranch, callsFirst, branchesOnCount, branchesOnShortCount, loops,
    loopsAtOnce, shortWithPadding, branchesBackLater;

velmor::Function tooShort, tooShortAfterOne, shortJumpIntoCode, loopToStart, loopToSecond, lateLoopToSecond, breakpoint,
    callsThroughRegister, asksForItsAddress, branchesWithin, notAnInstruction, transaction, prefixedJump;

velmor::Function waitsInsideStart, callWaitsInsideStart, patchSite, addSeven;
void spinsUntilSet(const int* set);
extern const char spinsUntilSetEnd[];
}
