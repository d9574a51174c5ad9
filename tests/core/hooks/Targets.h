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

// The functions of Targets.S that a test names. All the others are found by dlsym().
extern "C" {
velmor::Function taggedJump, plainJump, framePointer, manySmall, callsFirst, branchesBackLater, shortWithPadding;
velmor::Function waitsInsideStart, callWaitsInsideStart, patchSite, addSeven;
void spinsUntilSet(const int* set);
extern const char spinsUntilSetEnd[];
}
