#include "core/hooks/Hook.h"

#include "core/hooks/DetourGuard.h"
#include "core/hooks/HookLibrary.h"
#include "core/platform/Memory.h"
#include "tests/core/hooks/Targets.h"

#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/mman.h>
#include <vector>

namespace velmor {
namespace {

std::vector<std::byte> bytesAt(const void* site, std::size_t size = 16) {
    std::vector<std::byte> bytes(size);
    std::memcpy(bytes.data(), site, size);
    return bytes;
}

/// Calls what is there now: the compiler must not know the function, or it would reuse an earlier result.
long call(Function* function, long argument) {
    Function* volatile opaque = function;
    return opaque(argument);
}

HookSlot slot;
HookSlot otherSlot;

Access accessOf(const void* site) {
    return MemoryMap::read().find(reinterpret_cast<std::uintptr_t>(site))->access;
}

long markingDetour(long argument) {
    const DetourGuard guard;
    return slot.trampoline<Function>()(argument) + mark;
}

long otherDetour(long argument) {
    const DetourGuard guard;
    return otherSlot.trampoline<Function>()(argument) + 2 * mark;
}

class HookTest : public testing::Test {
protected:
    void SetUp() override { hookLibraryInit(); }
    void TearDown() override {
        hookLibraryUninit();
        waitUntilHooksUnused({});
        slot.store(nullptr);
        otherSlot.store(nullptr);
    }
};

/// A function of Targets.S.
Function* target(const std::string& name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name.c_str()));
}

std::string nameOf(const testing::TestParamInfo<const char*>& info) {
    return info.param;
}

class MovableTest : public HookTest, public testing::WithParamInterface<const char*> {};

TEST_P(MovableTest, RunsAsBeforeDuringAndAfter) {
    auto* const function = target(GetParam());
    ASSERT_NE(function, nullptr);
    const auto before = bytesAt(address(function));
    std::vector<long> results;
    for (const long argument : {-9, 0, 1, 5}) {
        results.push_back(call(function, argument));
    }

    slot.store(makeHook(address(function), address(markingDetour)));
    ASSERT_NE(slot.trampoline<Function>(), nullptr);
    EXPECT_EQ(bytesAt(address(function)), before) << "a new hook is inactive";

    for (int round = 0; round < 2; ++round) {
        std::size_t i = 0;
        switchAllHooks(HookState::Enabled);
        EXPECT_EQ(accessOf(address(function)), Access::Read | Access::Execute);
        for (const long argument : {-9, 0, 1, 5}) {
            EXPECT_EQ(call(function, argument), results[i++] + mark) << argument;
        }
        switchAllHooks(HookState::Disabled);
        EXPECT_EQ(bytesAt(address(function)), before);
        EXPECT_EQ(call(function, 5), results[3]);
    }
}

constexpr const char* movable[] = {
    "taggedJump",  "plainJump",        "unalignedJump",   "shortJumpWithPadding", "framePointer",
    "landingPad",  "manySmall",        "loadsBeside",     "comparesBeside",       "shortBranch",
    "longBranch",  "callsFirst",       "branchesOnCount", "branchesOnShortCount", "loops",
    "loopsAtOnce", "branchesBackLater"};
INSTANTIATE_TEST_SUITE_P(Hooks, MovableTest, testing::ValuesIn(movable), nameOf);

class RefusedTest : public HookTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedTest, StaysAsItIs) {
    auto* const function = address(target(GetParam()));
    ASSERT_NE(function, nullptr);
    const auto before = bytesAt(function);
    slot.store(makeHook(function, address(markingDetour)));
    ASSERT_NE(slot.get(), nullptr);
    EXPECT_EQ(slot.get()->trampoline, nullptr);
    switchAllHooks(HookState::Enabled);
    enableHook(function);
    EXPECT_EQ(bytesAt(function), before);
}

constexpr const char* refused[] = {"tooShort",          "tooShortAfterOne", "shortJumpIntoCode", "loopToStart",
                                   "loopToSecond",      "lateLoopToSecond", "breakpoint",        "callsThroughRegister",
                                   "asksForItsAddress", "branchesWithin",   "notAnInstruction",  "transaction",
                                   "prefixedJump"};
INSTANTIATE_TEST_SUITE_P(Hooks, RefusedTest, testing::ValuesIn(refused), nameOf);

TEST_F(HookTest, AFunctionThatOnlyReturnsIsHookedIntoItsPadding) {
    slot.store(makeHook(address(shortWithPadding), address(+[](long) { return mark; })));
    switchAllHooks(HookState::Enabled);
    EXPECT_EQ(call(shortWithPadding, 1), mark);
    slot.trampoline<Function>()(1); // Comes back.
}

TEST_F(HookTest, TargetsThatAreNoCodeGiveARecordWithoutTrampoline) {
    static long data[4]{};
    auto* const page = static_cast<std::byte*>(
        mmap(nullptr, 2 * pageSize(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_EQ(mprotect(page + pageSize(), pageSize(), PROT_NONE), 0);
    std::memset(page, 0x90, pageSize());
    ASSERT_EQ(mprotect(page, pageSize(), PROT_READ | PROT_EXEC), 0);
    const struct {
        const char* name;
        void* target;
    } rows[] = {
        {"null", nullptr},
        {"the lowest page", reinterpret_cast<void*>(0x10)},
        {"no address of a program", reinterpret_cast<void*>(~std::uintptr_t{3})},
        {"a page without access", page + pageSize()},
        {"code that ends with the page", page + pageSize() - 4},
        {"data", data},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        slot.store(makeHook(row.target, address(markingDetour)));
        ASSERT_NE(slot.get(), nullptr);
        EXPECT_EQ(slot.get()->target, row.target);
        EXPECT_EQ(slot.get()->trampoline, nullptr);
    }
    switchAllHooks(HookState::Enabled);
    munmap(page, 2 * pageSize());
}

TEST_F(HookTest, OneHookIsSwitchedWithoutTheOthers) {
    slot.store(makeHook(address(taggedJump), address(markingDetour)));
    otherSlot.store(makeHook(address(framePointer), address(otherDetour)));
    enableHook(address(framePointer));
    EXPECT_EQ(call(taggedJump, 1), 8);
    EXPECT_EQ(call(framePointer, 1), 8 + 2 * mark);
    disableHook(address(taggedJump));
    EXPECT_EQ(call(framePointer, 1), 8 + 2 * mark);
    disableHook(address(framePointer));
    EXPECT_EQ(call(framePointer, 1), 8);
}

TEST_F(HookTest, AStoredRecordDisablesTheOneBeforeIt) {
    slot.store(makeHook(address(taggedJump), address(markingDetour)));
    switchAllHooks(HookState::Enabled);
    otherSlot.store(makeHook(address(framePointer), address(otherDetour)));
    slot.store(makeHook(address(manySmall), address(markingDetour)));
    EXPECT_EQ(call(taggedJump, 1), 8);
    // Installing the same hooks again ends with the same hooks, inactive.
    slot.store(makeHook(address(manySmall), address(markingDetour)));
    EXPECT_EQ(call(manySmall, 1), 8);
    switchAllHooks(HookState::Enabled);
    EXPECT_EQ(call(manySmall, 1), 8 + mark);
    EXPECT_EQ(call(framePointer, 1), 8 + 2 * mark);
}

TEST_F(HookTest, BytesThatSomebodyElseWroteAreLeftAlone) {
    auto* const site =
        mmap(nullptr, pageSize(), PROT_READ | PROT_WRITE | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    std::memcpy(site, address(addSeven), 8);
    slot.store(makeHook(site, address(markingDetour)));
    otherSlot.store(makeHook(static_cast<std::byte*>(site) + 4, address(otherDetour)));
    EXPECT_EQ(otherSlot.trampoline<Function>(), nullptr) << "two jumps can't share a byte";
    switchAllHooks(HookState::Enabled);
    std::memset(site, 0x90, 8);
    switchAllHooks(HookState::Disabled);
    EXPECT_EQ(bytesAt(site, 8), std::vector(8, std::byte{0x90}));
    switchAllHooks(HookState::Enabled);
    munmap(site, pageSize());
    switchAllHooks(HookState::Disabled);
}

TEST_F(HookTest, NothingIsLeftAfterwardsAndItCanStartAgain) {
    for (int round = 0; round < 3; ++round) {
        hookLibraryInit();
        slot.store(makeHook(address(framePointer), address(markingDetour)));
        const auto* const trampoline = address(slot.trampoline<Function>());
        switchAllHooks(HookState::Enabled);
        EXPECT_EQ(call(framePointer, 1), 8 + mark);

        hookLibraryUninit();
        EXPECT_EQ(call(framePointer, 1), 8);
        EXPECT_EQ(makeHook(address(manySmall), address(markingDetour))->trampoline, nullptr);
        EXPECT_TRUE(isReadable(trampoline, 1)) << "somebody may still be in it";
        waitUntilHooksUnused({});
        EXPECT_FALSE(isReadable(trampoline, 1));
    }
}

} // namespace
} // namespace velmor
