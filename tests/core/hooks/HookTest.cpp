#include "core/hooks/Hook.h"

#include "core/hooks/CodePatch.h"
#include "core/hooks/DetourGuard.h"
#include "core/hooks/HookLibrary.h"
#include "core/hooks/NearMemory.h"
#include "core/platform/Memory.h"
#include "tests/core/hooks/Targets.h"

#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <ostream>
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

struct Refused {
    const char* name;
    HookRefusal why;

    friend void PrintTo(const Refused& row, std::ostream* out) { *out << row.name; }
};

class RefusedTest : public HookTest, public testing::WithParamInterface<Refused> {};

TEST_P(RefusedTest, StaysAsItIsAndSaysWhy) {
    auto* const function = address(target(GetParam().name));
    ASSERT_NE(function, nullptr);
    const auto before = bytesAt(function);
    slot.store(makeHook(function, address(markingDetour)));
    ASSERT_NE(slot.get(), nullptr);
    EXPECT_EQ(slot.get()->trampoline, nullptr);
    EXPECT_EQ(slot.get()->refusal, GetParam().why);
    EXPECT_NE(textOf(slot.get()->refusal), "");
    switchAllHooks(HookState::Enabled);
    enableHook(function);
    EXPECT_EQ(bytesAt(function), before);
}

constexpr Refused refused[] = {
    {"tooShort", HookRefusal::TooShort},
    {"tooShortAfterOne", HookRefusal::TooShort},
    {"shortJumpIntoCode", HookRefusal::BranchesBack},
    {"loopToStart", HookRefusal::BranchesBack},
    {"loopToSecond", HookRefusal::BranchesBack},
    {"lateLoopToSecond", HookRefusal::BranchesBack},
    {"branchesWithin", HookRefusal::BranchesBack},
    {"callsThroughRegister", HookRefusal::CallsWithin},
    {"breakpoint", HookRefusal::Breakpoint},
    {"notAnInstruction", HookRefusal::NoInstruction},
    {"asksForItsAddress", HookRefusal::Immovable},
    {"transaction", HookRefusal::Immovable},
    {"prefixedJump", HookRefusal::Immovable},
};
INSTANTIATE_TEST_SUITE_P(Hooks, RefusedTest, testing::ValuesIn(refused),
                         [](const auto& info) { return std::string{info.param.name}; });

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
        HookRefusal why;
    } rows[] = {
        {"null", nullptr, HookRefusal::NoAddress},
        {"the lowest page", reinterpret_cast<void*>(0x10), HookRefusal::NotReadable},
        {"no address of a program", reinterpret_cast<void*>(~std::uintptr_t{3}), HookRefusal::NotReadable},
        {"a page without access", page + pageSize(), HookRefusal::NotReadable},
        {"code that ends with the page", page + pageSize() - 4, HookRefusal::NotReadable},
        {"data", data, HookRefusal::NotCode},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        slot.store(makeHook(row.target, address(markingDetour)));
        ASSERT_NE(slot.get(), nullptr);
        EXPECT_EQ(slot.get()->target, row.target);
        EXPECT_EQ(slot.get()->trampoline, nullptr);
        EXPECT_EQ(slot.get()->refusal, row.why);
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
    EXPECT_EQ(otherSlot.get()->refusal, HookRefusal::OverlapsAnother) << "two jumps can't share a byte";
    switchAllHooks(HookState::Enabled);
    std::memset(site, 0x90, 8);
    switchAllHooks(HookState::Disabled);
    EXPECT_EQ(bytesAt(site, 8), std::vector(8, std::byte{0x90}));
    switchAllHooks(HookState::Enabled);
    munmap(site, pageSize());
    switchAllHooks(HookState::Disabled);
}

/// Somebody else's hook on a function that starts with a jump: it adds 100 to the argument, and goes on where that jump
/// led.
class ForeignHook {
public:
    explicit ForeignHook(void* target)
        : target_{static_cast<std::byte*>(target)}, code_{static_cast<std::byte*>(allocateNear(target))},
          replaced_{bytesAt(target, jumpLength)} {
        std::int32_t distance{};
        std::memcpy(&distance, &replaced_[1], sizeof distance);
        constexpr unsigned char add[]{0x48, 0x83, 0xc7, 0x64};
        std::memcpy(code_, add, sizeof add);
        writeJump(code_ + sizeof add, target_ + jumpLength + distance);
        writeJump(target_, code_);
    }
    ForeignHook(const ForeignHook&) = delete;
    ForeignHook& operator=(const ForeignHook&) = delete;
    /// Puts back what it found.
    ~ForeignHook() {
        writeCode(target_, replaced_.data(), replaced_.size());
        freeNear(code_);
    }

private:
    static constexpr std::size_t jumpLength = 5;

    static void writeJump(std::byte* from, const std::byte* to) {
        const auto distance = static_cast<std::int32_t>(to - (from + jumpLength));
        std::byte jump[jumpLength]{std::byte{0xe9}};
        std::memcpy(&jump[1], &distance, sizeof distance);
        writeCode(from, jump, sizeof jump);
    }

    std::byte* target_;
    std::byte* code_;
    std::vector<std::byte> replaced_;
};

class ForeignHookTest : public HookTest, public testing::WithParamInterface<const char*> {};

TEST_P(ForeignHookTest, OnTopOfOursGoesOnWithoutUs) {
    auto* const function = target(GetParam());
    const auto original = bytesAt(address(function));
    slot.store(makeHook(address(function), address(markingDetour)));
    switchAllHooks(HookState::Enabled);
    {
        const ForeignHook foreign{address(function)};
        const auto foreignBytes = bytesAt(address(function));
        EXPECT_EQ(call(function, 1), 108 + mark);
        for (int life = 0; life < 2; ++life) {
            SCOPED_TRACE(life);
            switchAllHooks(HookState::Disabled);
            EXPECT_EQ(call(function, 1), 108) << "off, though our jump can't be taken back";
            switchAllHooks(HookState::Enabled);
            EXPECT_EQ(call(function, 1), 108 + mark);
            hookLibraryUninit();
            waitUntilHooksUnused({});
            EXPECT_EQ(call(function, 1), 108);
            EXPECT_EQ(bytesAt(address(function)), foreignBytes);
            hookLibraryInit();
            slot.store(makeHook(address(function), address(markingDetour)));
            switchAllHooks(HookState::Enabled);
        }
        hookLibraryUninit();
        waitUntilHooksUnused({});
    }
    EXPECT_EQ(call(function, 1), 8) << "our jump of the first time is back";
    writeCode(address(function), original.data(), original.size());
}

TEST_P(ForeignHookTest, ThatCameAndWentLeavesNoJumpOfOursBehind) {
    auto* const function = target(GetParam());
    const auto original = bytesAt(address(function));
    slot.store(makeHook(address(function), address(markingDetour)));
    switchAllHooks(HookState::Enabled);
    {
        const ForeignHook foreign{address(function)};
        switchAllHooks(HookState::Disabled);
    }
    EXPECT_EQ(call(function, 1), 8) << "our jump is back, but we are off";
    switchAllHooks(HookState::Enabled);
    EXPECT_EQ(call(function, 1), 8 + mark);
    switchAllHooks(HookState::Disabled);
    EXPECT_EQ(bytesAt(address(function)), original);
}

INSTANTIATE_TEST_SUITE_P(Hooks, ForeignHookTest, testing::Values("taggedJump", "manySmall"), nameOf);

TEST_F(HookTest, NothingIsLeftAfterwardsAndItCanStartAgain) {
    for (int round = 0; round < 3; ++round) {
        hookLibraryInit();
        slot.store(makeHook(address(framePointer), address(markingDetour)));
        const auto* const trampoline = address(slot.trampoline<Function>());
        switchAllHooks(HookState::Enabled);
        EXPECT_EQ(call(framePointer, 1), 8 + mark);

        hookLibraryUninit();
        EXPECT_EQ(call(framePointer, 1), 8);
        EXPECT_EQ(makeHook(address(manySmall), address(markingDetour))->refusal, HookRefusal::NoLibrary);
        EXPECT_TRUE(isReadable(trampoline, 1)) << "somebody may still be in it";
        waitUntilHooksUnused({});
        EXPECT_FALSE(isReadable(trampoline, 1));
    }
}

} // namespace
} // namespace velmor
