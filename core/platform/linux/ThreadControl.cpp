#include "core/platform/ThreadControl.h"

#include "core/platform/linux/SystemCall.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <linux/futex.h>
#include <mutex>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

// How threads are held: each gets a signal whose handler registers the thread and then sleeps on `gate` until it opens.
//
// The handler runs in threads that may be anywhere, inside a sanitizer's runtime too, and the holder works while others
// may own any lock. So both are plain code: core/platform/PlainCode.h.

extern "C" void velmorSignalReturn();
asm(R"(
    .text
    .hidden velmorSignalReturn
    .globl velmorSignalReturn
    .type velmorSignalReturn, @function
velmorSignalReturn:
    mov $15, %eax
    syscall
    .size velmorSignalReturn, . - velmorSignalReturn
)");

namespace velmor {
namespace {

constexpr std::size_t maxThreads = 4096;
constexpr int waitSeconds = 5;

struct HeldThread {
    ucontext_t* context; ///< Where it goes on. Lies on the thread's own stack.
    pid_t id;            ///< 0 until the thread has written the rest.
};

// Shared with the handler, by the compiler's atomic operations only.
int gate = 0;                ///< Odd: closed, threads are held.
int places = 0;              ///< How many of `held` are given away.
int arrivals = 0;            ///< How many of those are filled in; the holder sleeps on it.
int insideHandler = 0;       ///< Threads that run the handler.
HeldThread held[maxThreads]; ///< Of the last hold. Once it is over, only the ids mean anything.

// The holder's own, guarded by `holderLock`.
std::mutex holderLock;
int holdSignal = 0;          ///< 0 while no handler is installed.
pid_t signalled[maxThreads]; ///< In this hold; after it, those that never came to the gate.
std::size_t signalledCount = 0;
std::uint64_t ownMask = 0; ///< The signals that the holder refused before.

/// The kernel's own form of a signal's action.
struct KernelAction {
    void (*handler)(int, siginfo_t*, void*);
    unsigned long flags;
    void (*restorer)();
    std::uint64_t mask;
};

KernelAction previousAction{};

VELMOR_PLAIN_CODE void sleepWhile(int& word, int value, const timespec* limit = nullptr) {
    systemCall(SYS_futex, asArgument(&word), FUTEX_WAIT_PRIVATE, value, asArgument(limit));
}

VELMOR_PLAIN_CODE void wakeSleepers(int& word) {
    systemCall(SYS_futex, asArgument(&word), FUTEX_WAKE_PRIVATE, INT_MAX);
}

VELMOR_PLAIN_CODE void waitAtGate(int, siginfo_t*, void* context) {
    __atomic_fetch_add(&insideHandler, 1, __ATOMIC_SEQ_CST);
    const int closed = __atomic_load_n(&gate, __ATOMIC_SEQ_CST);
    // An open gate: the signal of an earlier hold came late.
    if (closed % 2 != 0) {
        const auto place = static_cast<std::size_t>(__atomic_fetch_add(&places, 1, __ATOMIC_SEQ_CST));
        if (place < maxThreads) {
            auto* const self = &held[place];
            self->context = static_cast<ucontext_t*>(context);
            __atomic_store_n(&self->id, static_cast<pid_t>(systemCall(SYS_gettid)), __ATOMIC_SEQ_CST);
        }
        __atomic_fetch_add(&arrivals, 1, __ATOMIC_SEQ_CST);
        wakeSleepers(arrivals);
        while (__atomic_load_n(&gate, __ATOMIC_SEQ_CST) == closed) {
            sleepWhile(gate, closed);
        }
    }
    __atomic_fetch_sub(&insideHandler, 1, __ATOMIC_SEQ_CST);
}

/// The library's sigaction() is replaced by sanitizers, and can't be told which code ends the handler.
VELMOR_PLAIN_CODE long setAction(int signal, const KernelAction* action, KernelAction* old) {
    return systemCall(SYS_rt_sigaction, signal, asArgument(action), asArgument(old), sizeof(std::uint64_t));
}

/// In a held thread no other handler runs, and a second signal of this kind comes only after the first is dealt with.
VELMOR_PLAIN_CODE KernelAction holdingAction() {
    constexpr unsigned long restorerGiven = 0x04000000;
    return {waitAtGate, SA_SIGINFO | SA_RESTART | SA_ONSTACK | restorerGiven, velmorSignalReturn, ~std::uint64_t{0}};
}

VELMOR_PLAIN_CODE KernelAction ignoringAction() {
    const auto ignore = reinterpret_cast<std::uintptr_t>(SIG_IGN);
    return {reinterpret_cast<decltype(KernelAction::handler)>(ignore), 0, nullptr, 0};
}

/// Takes the first of the upper signals that nobody handles.
bool installHandler() {
    if (holdSignal != 0) {
        return true;
    }
    for (int signal = SIGRTMIN + 7; signal <= SIGRTMAX; ++signal) {
        const auto action = holdingAction();
        if (setAction(signal, nullptr, &previousAction) == 0 && previousAction.handler == nullptr &&
            setAction(signal, &action, nullptr) == 0) {
            holdSignal = signal;
            return true;
        }
    }
    return false;
}

/// What the system says of a thread of this process.
struct ThreadState {
    bool gone{};
    bool running{};     ///< Not waiting in the system.
    bool unreachable{}; ///< Waits in a call that no signal interrupts.
    bool blocks{};      ///< Refuses the signal, or is in its handler.
    bool pending{};     ///< The signal is still under way to it.

    /// It won't come to the gate now, but it can't run on past the signal either, or never takes it.
    [[nodiscard]] VELMOR_PLAIN_CODE bool outOfReach() const { return gone || unreachable || (blocks && pending); }
};

/// Copies `text` without its end, and gives the place behind it.
VELMOR_PLAIN_CODE char* append(char* to, const char* text) {
    while (*text != '\0') {
        *to++ = *text++;
    }
    return to;
}

VELMOR_PLAIN_CODE char* append(char* to, pid_t number) {
    if (number >= 10) {
        to = append(to, number / 10);
    }
    *to = static_cast<char>('0' + number % 10);
    return to + 1;
}

/// What stands behind `field` in `status`; null if it isn't there.
VELMOR_PLAIN_CODE const char* valueOf(const char* field, const char* status) {
    for (; *status != '\0'; ++status) {
        std::size_t same = 0;
        while (field[same] != '\0' && field[same] == status[same]) {
            ++same;
        }
        if (field[same] == '\0') {
            return status + same;
        }
    }
    return nullptr;
}

/// The bit of the signal in a field of 16 digits, the highest signals first.
VELMOR_PLAIN_CODE bool hasSignal(const char* status, const char* field) {
    std::uint64_t mask = 0;
    for (const char* digit = valueOf(field, status); digit != nullptr && *digit > ' '; ++digit) {
        mask = mask << 4 | static_cast<std::uint64_t>(*digit <= '9' ? *digit - '0' : *digit - 'a' + 10);
    }
    return (mask >> (holdSignal - 1) & 1) != 0;
}

VELMOR_PLAIN_CODE ThreadState stateOf(pid_t id) {
    char path[48];
    *append(append(append(path, "/proc/self/task/"), id), "/status") = '\0';
    const long file = systemCall(SYS_openat, AT_FDCWD, asArgument(&path[0]), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return {.gone = true};
    }
    char status[4096];
    const long size = systemCall(SYS_read, file, asArgument(&status[0]), sizeof status - 1);
    systemCall(SYS_close, file);
    status[size > 0 ? size : 0] = '\0';

    const char* const state = valueOf("\nState:\t", status);
    const char letter = state != nullptr ? *state : 'X';
    return {.gone = letter == 'Z' || letter == 'X',
            .running = letter == 'R',
            .unreachable = letter == 'D',
            .blocks = hasSignal(status, "\nSigBlk:\t"),
            .pending = hasSignal(status, "\nSigPnd:\t")};
}

VELMOR_PLAIN_CODE bool wasSignalled(pid_t id) {
    for (std::size_t i = 0; i < signalledCount; ++i) {
        if (signalled[i] == id) {
            return true;
        }
    }
    return false;
}

VELMOR_PLAIN_CODE std::size_t placesTaken() {
    const auto taken = static_cast<std::size_t>(__atomic_load_n(&places, __ATOMIC_SEQ_CST));
    return taken < maxThreads ? taken : maxThreads;
}

VELMOR_PLAIN_CODE bool hasArrived(pid_t id) {
    for (std::size_t i = 0; i < placesTaken(); ++i) {
        if (__atomic_load_n(&held[i].id, __ATOMIC_SEQ_CST) == id) {
            return true;
        }
    }
    return false;
}

enum class Listing { NothingNew, NewThreads, Failed };

/// Signals every thread that has not been signalled yet.
VELMOR_PLAIN_CODE Listing signalNewThreads() {
    static const char path[] = "/proc/self/task";
    alignas(dirent64) static char buffer[32 * 1024];
    const long folder = systemCall(SYS_openat, AT_FDCWD, asArgument(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const long process = systemCall(SYS_getpid);
    const long self = systemCall(SYS_gettid);
    auto result = folder < 0 ? Listing::Failed : Listing::NothingNew;
    long size = 0;
    while (result != Listing::Failed &&
           (size = systemCall(SYS_getdents64, folder, asArgument(&buffer[0]), sizeof buffer)) > 0) {
        for (long at = 0; at < size && result != Listing::Failed;) {
            const auto* entry = reinterpret_cast<const dirent64*>(&buffer[at]);
            at += entry->d_reclen;
            pid_t id = 0;
            for (const char* digit = entry->d_name; *digit >= '0' && *digit <= '9'; ++digit) {
                id = id * 10 + (*digit - '0');
            }
            if (id == 0 || id == self || wasSignalled(id)) {
                continue;
            }
            result = signalledCount < maxThreads ? Listing::NewThreads : Listing::Failed;
            // The system may be out of room for signals for a moment: the next listing tries again.
            if (result == Listing::NewThreads && systemCall(SYS_tgkill, process, id, holdSignal) != -EAGAIN) {
                signalled[signalledCount++] = id;
            }
        }
    }
    if (folder >= 0) {
        systemCall(SYS_close, folder);
    }
    return size < 0 ? Listing::Failed : result;
}

VELMOR_PLAIN_CODE std::int64_t nowNanoseconds() {
    timespec now{};
    systemCall(SYS_clock_gettime, CLOCK_MONOTONIC, asArgument(&now));
    return now.tv_sec * std::int64_t{1'000'000'000} + now.tv_nsec;
}

/// Sleeps until a thread arrives, or for a moment. False if none did.
VELMOR_PLAIN_CODE bool sawArrival() {
    constexpr timespec moment{0, 200'000};
    const int seen = __atomic_load_n(&arrivals, __ATOMIC_SEQ_CST);
    if (seen < static_cast<int>(signalledCount)) {
        sleepWhile(arrivals, seen, &moment);
    }
    return __atomic_load_n(&arrivals, __ATOMIC_SEQ_CST) != seen;
}

/// Waits until every signalled thread stands still. False if one doesn't in time.
VELMOR_PLAIN_CODE bool waitForSignalled(std::int64_t deadline) {
    while (sawArrival()) {
    }
    // Asking the system about a thread is slow, so only now, about those that are left.
    for (std::size_t i = 0; i < signalledCount; ++i) {
        while (!hasArrived(signalled[i]) && !stateOf(signalled[i]).outOfReach()) {
            if (nowNanoseconds() > deadline) {
                return false;
            }
            sawArrival();
        }
    }
    return true;
}

/// Looks at a thread again and again until it is as `done` says; not for ever, since it is the game's to do as it
/// likes.
template <typename Condition>
void waitFor(pid_t id, Condition done) {
    constexpr int patience = 100;
    constexpr timespec moment{0, 500'000};
    for (int tries = 0; tries < patience && !done(stateOf(id)); ++tries) {
        systemCall(SYS_nanosleep, asArgument(&moment));
    }
}

/// A handler of the game's on this thread might want a lock that a held one owns, so its signals wait; but for those
/// by which the processor reports a fault, which can't.
VELMOR_PLAIN_CODE void refuseSignals() {
    constexpr int faults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
    std::uint64_t refused = ~std::uint64_t{0};
    for (const int fault : faults) {
        refused &= ~(std::uint64_t{1} << (fault - 1));
    }
    systemCall(SYS_rt_sigprocmask, SIG_BLOCK, asArgument(&refused), asArgument(&ownMask), sizeof refused);
}

VELMOR_PLAIN_CODE void takeSignalsAgain() {
    systemCall(SYS_rt_sigprocmask, SIG_SETMASK, asArgument(&ownMask), 0, sizeof ownMask);
}

/// Waits until the threads of the last hold have come back from the handler. Before that they are inside this code, and
/// where they really stand can't be seen.
void waitForReturns() {
    while (__atomic_load_n(&insideHandler, __ATOMIC_SEQ_CST) != 0) {
        systemCall(SYS_sched_yield);
    }
    for (std::size_t i = 0; i < placesTaken(); ++i) {
        waitFor(held[i].id, [](const ThreadState& state) { return state.gone || !state.blocks; });
        held[i].id = 0;
    }
    __atomic_store_n(&places, 0, __ATOMIC_SEQ_CST);
}

/// letGo() has to follow in any case.
VELMOR_PLAIN_CODE bool holdAll() {
    waitForReturns();
    refuseSignals();
    __atomic_store_n(&arrivals, 0, __ATOMIC_SEQ_CST);
    signalledCount = 0;
    __atomic_fetch_add(&gate, 1, __ATOMIC_SEQ_CST);

    const auto deadline = nowNanoseconds() + waitSeconds * std::int64_t{1'000'000'000};
    auto listing = Listing::NewThreads;
    // A thread that isn't held yet can start another one, so it takes a listing without news to be sure.
    while (listing == Listing::NewThreads) {
        listing = signalNewThreads();
        if (!waitForSignalled(deadline)) {
            return false;
        }
    }
    return listing == Listing::NothingNew;
}

VELMOR_PLAIN_CODE void letGo() {
    std::size_t missing = 0;
    for (std::size_t i = 0; i < signalledCount; ++i) {
        if (!hasArrived(signalled[i])) {
            signalled[missing++] = signalled[i];
        }
    }
    signalledCount = missing;
    if (missing > 0) {
        // They refused the signal, and it is still under way to them. Ignoring a signal for a moment takes it away from
        // all threads: none is left to meet it later, when nobody handles it any more.
        const auto ignore = ignoringAction();
        const auto hold = holdingAction();
        setAction(holdSignal, &ignore, nullptr);
        setAction(holdSignal, &hold, nullptr);
    }
    __atomic_fetch_add(&gate, 1, __ATOMIC_SEQ_CST);
    wakeSleepers(gate);
    takeSignalsAgain();
}

/// A thread that took the signal out of its queue just before letGo() emptied it may not have reached the handler yet.
/// Such a thread is running: once seen waiting, it has nothing more to do with us.
void waitForStragglers() {
    for (std::size_t i = 0; i < signalledCount; ++i) {
        waitFor(signalled[i], [](const ThreadState& state) { return state.gone || !state.running; });
    }
}

} // namespace

VELMOR_PLAIN_CODE HeldThreads::HeldThreads() {
    holderLock.lock();
    if (installHandler()) {
        holding_ = holdAll();
        if (!holding_) {
            letGo();
        }
    }
    if (!holding_) {
        holderLock.unlock();
    }
}

VELMOR_PLAIN_CODE HeldThreads::~HeldThreads() {
    if (holding_) {
        letGo();
        holderLock.unlock();
    }
}

VELMOR_PLAIN_CODE std::size_t HeldThreads::count() const {
    return placesTaken();
}

// The context lies on another thread's stack, and sanitizers would call that a race or a stray pointer.
VELMOR_PLAIN_CODE std::uintptr_t HeldThreads::instructionPointer(std::size_t index) const {
    if (__atomic_load_n(&held[index].id, __ATOMIC_SEQ_CST) == 0) {
        return 0; // A thread that refused the signal until now, and is just coming to the gate.
    }
    return static_cast<std::uintptr_t>(held[index].context->uc_mcontext.gregs[REG_RIP]);
}

VELMOR_PLAIN_CODE void HeldThreads::setInstructionPointer(std::size_t index, std::uintptr_t address) {
    held[index].context->uc_mcontext.gregs[REG_RIP] = static_cast<greg_t>(address);
}

VELMOR_PLAIN_CODE bool HeldThreads::anyInside(const AddressRange* ranges, std::size_t rangeCount) const {
    for (std::size_t i = 0; i < count(); ++i) {
        const auto at = instructionPointer(i);
        for (const auto* range = ranges; range != ranges + rangeCount; ++range) {
            if (at >= range->begin && at < range->end) {
                return true;
            }
        }
    }
    return false;
}

void releaseThreadControl() {
    const std::lock_guard lock{holderLock};
    if (holdSignal == 0) {
        return;
    }
    waitForStragglers();
    waitForReturns();
    KernelAction current{};
    setAction(holdSignal, nullptr, &current);
    if (current.handler == waitAtGate) {
        setAction(holdSignal, &previousAction, nullptr);
    }
    holdSignal = 0;
}

} // namespace velmor
