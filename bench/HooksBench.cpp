#include "core/hooks/DetourGuard.h"
#include "core/hooks/Hook.h"
#include "core/hooks/HookLibrary.h"
#include "core/platform/Memory.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <span>
#include <vector>

// The costs of hooks, all against the floor that stands beside them: two changes of access and one store for each
// target; a direct call.

// Two rows of 180 functions, each long(long), 64 bytes apart: the entries of the game's functions (a tagged no-op and a
// jump to the body), and functions as a compiler makes them.
asm(R"(
    .text
    .p2align 6
benchBody:
    lea 7(%rdi), %rax
    ret

    .p2align 6
    .globl benchEntries
benchEntries:
    .rept 180
    .p2align 6
    .byte 0x0f, 0x1f, 0x84, 0x00
    .long 0x12345678
    .byte 0xe9
    .long benchBody - . - 4
    .endr

    .p2align 6
    .globl benchFunctions
benchFunctions:
    .rept 180
    .p2align 6
    push %rbp
    mov %rsp, %rbp
    push %rbx
    mov %rdi, %rbx
    test %rbx, %rbx
    js 1f
    lea 7(%rbx), %rax
    pop %rbx
    pop %rbp
    ret
1:  xor %eax, %eax
    pop %rbx
    pop %rbp
    ret
    .endr
)");
extern "C" std::byte benchEntries[];
extern "C" std::byte benchFunctions[];

namespace velmor {
namespace {

using Function = long(long);

constexpr std::size_t hookCount = 180;
constexpr std::size_t distance = 64;

enum class Row { Entries, Functions };

std::byte* targetAt(Row row, std::size_t index) {
    return (row == Row::Entries ? benchEntries : benchFunctions) + index * distance;
}

/// The trampoline of the hook that is called; a detour of the client keeps it the same way.
std::atomic<Function*> original;

long idleDetour(long argument) {
    const DetourGuard guard;
    return original.load(std::memory_order_relaxed)(argument);
}

/// One detour a hook, each with its own trampoline.
template <std::size_t index>
std::atomic<Function*> originalOf;

template <std::size_t index>
long idleDetourOf(long argument) {
    const DetourGuard guard;
    return originalOf<index>.load(std::memory_order_relaxed)(argument);
}

using Hooks = std::vector<std::unique_ptr<Hook>>;

Hooks makeHooks(Row row) {
    Hooks hooks;
    hooks.reserve(hookCount);
    for (std::size_t i = 0; i < hookCount; ++i) {
        hooks.push_back(makeHook(targetAt(row, i), reinterpret_cast<void*>(&idleDetour)));
    }
    return hooks;
}

void twoAccessChangesAndAStore(benchmark::State& state) {
    const auto row = static_cast<Row>(state.range(0));
    const auto map = MemoryMap::read();
    for (auto _ : state) {
        for (std::size_t i = 0; i < hookCount; ++i) {
            const auto begin = reinterpret_cast<std::uintptr_t>(targetAt(row, i));
            const AddressRange range{begin, begin + 8};
            const WritableCode writable{map, {&range, 1}};
            storeToCode(targetAt(row, i), *reinterpret_cast<const std::uint64_t*>(targetAt(row, i)));
        }
    }
}
BENCHMARK(twoAccessChangesAndAStore)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void makeEnableAndDisable(benchmark::State& state) {
    const auto row = static_cast<Row>(state.range(0));
    for (auto _ : state) {
        hookLibraryInit();
        {
            const auto hooks = makeHooks(row);
            switchAllHooks(HookState::Enabled);
            switchAllHooks(HookState::Disabled);
            hookLibraryUninit();
        }
        waitUntilHooksUnused({});
    }
}
BENCHMARK(makeEnableAndDisable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void callInTurn(benchmark::State& state, std::span<Function* const> functions) {
    std::size_t i = 0;
    long sum = 0;
    for (auto _ : state) {
        sum = functions[i](sum);
        i = i + 1 == functions.size() ? 0 : i + 1;
    }
    benchmark::DoNotOptimize(sum);
}

std::vector<Function*> entries(std::size_t count) {
    std::vector<Function*> functions;
    for (std::size_t i = 0; i < count; ++i) {
        functions.push_back(reinterpret_cast<Function*>(targetAt(Row::Entries, i)));
    }
    return functions;
}

void directCall(benchmark::State& state) {
    callInTurn(state, entries(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(directCall)->Arg(1)->Arg(hookCount);

template <std::size_t... index>
void hookEach(Hooks& hooks, std::index_sequence<index...>) {
    (hooks.push_back(makeHook(targetAt(Row::Entries, index), reinterpret_cast<void*>(&idleDetourOf<index>))), ...);
    (originalOf<index>.store(reinterpret_cast<Function*>(hooks[index]->trampoline.load())), ...);
}

void hookedCall(benchmark::State& state) {
    hookLibraryInit();
    Hooks hooks;
    hookEach(hooks, std::make_index_sequence<hookCount>{});
    switchAllHooks(HookState::Enabled);
    callInTurn(state, entries(static_cast<std::size_t>(state.range(0))));
    hooks.clear();
    hookLibraryUninit();
    waitUntilHooksUnused({});
}
BENCHMARK(hookedCall)->Arg(1)->Arg(hookCount);

} // namespace
} // namespace velmor

BENCHMARK_MAIN();
