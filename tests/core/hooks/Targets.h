#pragma once

// The functions of Targets.S.
extern "C" {
long taggedJump(long);
long plainJump(long);
long unalignedJump(long);
long shortJumpWithPadding(long);
long framePointer(long);
long landingPad(long);
long manySmall(long);
long loadsBeside(long);
long comparesBeside(long);
long shortBranch(long);
long longBranch(long);
long callsFirst(long);
long branchesOnCount(long);
long branchesOnShortCount(long);
long loops(long);
long loopsAtOnce(long);
long shortWithPadding(long);
long branchesBackLater(long);

long tooShort(long);
long tooShortAfterOne(long);
long shortJumpIntoCode(long);
long loopToStart(long);
long loopToSecond(long);
long lateLoopToSecond(long);
long breakpoint(long);
long callsThroughRegister(long);
long asksForItsAddress(long);
long branchesWithin(long);
long notAnInstruction(long);
long transaction(long);
long prefixedJump(long);

long waitsInsideStart(long);
long callWaitsInsideStart(long);
void spinsUntilSet(const int* set);
extern const char spinsUntilSetEnd[];

long patchSite(long);
long addSeven(long);
}

namespace velmor {

/// Its function is defined in another file, so that no compiler calls a copy made for one object.
struct Shape {
    virtual ~Shape() = default;
    virtual long area(long side);
    long total{};
};

} // namespace velmor
