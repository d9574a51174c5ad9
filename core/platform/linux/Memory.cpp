#include "core/platform/Memory.h"

#include "core/platform/linux/SystemCall.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <linux/membarrier.h>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velmor {
namespace {

int protectionOf(Access access) {
    return (allows(access, Access::Read) ? PROT_READ : 0) | (allows(access, Access::Write) ? PROT_WRITE : 0) |
           (allows(access, Access::Execute) ? PROT_EXEC : 0);
}

bool setAccess(AddressRange range, Access access) {
    return mprotect(reinterpret_cast<void*>(range.begin), range.end - range.begin, protectionOf(access)) == 0;
}

std::string readWholeFile(const char* path) {
    std::string text;
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return text;
    }
    std::size_t size = 0;
    ssize_t got = 0;
    do {
        text.resize(size + 0x4000);
        got = read(file, text.data() + size, text.size() - size);
        size += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    } while (got > 0);
    close(file);
    text.resize(size);
    return text;
}

/// One line, such as "55d0c8a00000-55d0c8a21000 r-xp 00002000 08:01 1234   /bin/game". False if it isn't one.
bool parseLine(std::string_view line, MemoryRegion& region) {
    const char* const end = line.data() + line.size();
    const auto begin = std::from_chars(line.data(), end, region.range.begin, 16);
    if (begin.ec != std::errc{} || begin.ptr == end || *begin.ptr != '-') {
        return false;
    }
    const auto last = std::from_chars(begin.ptr + 1, end, region.range.end, 16);
    if (last.ec != std::errc{} || end - last.ptr < 4) {
        return false;
    }
    region.access = (last.ptr[1] == 'r' ? Access::Read : Access::None) |
                    (last.ptr[2] == 'w' ? Access::Write : Access::None) |
                    (last.ptr[3] == 'x' ? Access::Execute : Access::None);
    return true;
}

/// Pages this close to each other are unlocked by one call. More would cost the system a longer walk than a second
/// call.
constexpr std::uintptr_t joinedGap = 64 * 1024;

} // namespace

MemoryMap MemoryMap::read() {
    MemoryMap map;
    const auto text = readWholeFile("/proc/self/maps");
    for (std::string_view rest{text}; !rest.empty();) {
        const auto line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (MemoryRegion region; parseLine(line, region)) {
            map.regions_.push_back(region);
        }
    }
    return map;
}

const MemoryRegion* MemoryMap::find(std::uintptr_t address) const {
    return findOverlap({address, address + 1});
}

const MemoryRegion* MemoryMap::findOverlap(AddressRange range) const {
    const auto region =
        std::lower_bound(regions_.begin(), regions_.end(), range.begin,
                         [](const MemoryRegion& r, std::uintptr_t address) { return r.range.end <= address; });
    return region != regions_.end() && region->range.begin < range.end ? &*region : nullptr;
}

std::uintptr_t pageSize() {
    return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
}

std::uintptr_t allocationGranularity() {
    return pageSize();
}
std::uintptr_t lowestApplicationAddress() {
    return 0x10000;
}
std::uintptr_t highestApplicationAddress() {
    return 0x7fffffffefff;
}

bool isReadable(const void* address, std::size_t size) {
    constexpr std::uintptr_t step = sizeof(std::uint64_t);
    const auto begin = reinterpret_cast<std::uintptr_t>(address);
    if (begin == 0 || begin > highestApplicationAddress() || size > highestApplicationAddress() - begin) {
        return false;
    }
    const auto page = pageSize();
    for (auto at = begin & ~(step - 1); at < begin + size; at = (at & ~(page - 1)) + page) {
        // The system reads 8 bytes there before it finds that the first argument is nonsense, and changes nothing.
        if (syscall(SYS_rt_sigprocmask, ~0, at, nullptr, step) == 0 || errno == EFAULT) {
            return false;
        }
    }
    return true;
}

std::byte* allocateAt(std::uintptr_t address, std::size_t size, Access access) {
    void* const wanted = reinterpret_cast<void*>(address);
    void* const got =
        mmap(wanted, size, protectionOf(access), MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (got == MAP_FAILED) {
        return nullptr;
    }
    if (got != wanted) { // A kernel that doesn't know the flag takes the address as a wish.
        munmap(got, size);
        return nullptr;
    }
    return static_cast<std::byte*>(got);
}

void releaseMemory(void* address, std::size_t size) {
    munmap(address, size);
}

WritableCode::WritableCode(const MemoryMap& map, std::span<const AddressRange> ranges) {
    const auto page = pageSize();
    std::vector<AddressRange> pages;
    pages.reserve(ranges.size());
    for (const auto& range : ranges) {
        pages.push_back({range.begin & ~(page - 1), (range.end + page - 1) & ~(page - 1)});
    }
    std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.begin < b.begin; });

    for (auto [at, end] : pages) {
        while (at < end) {
            const auto* region = map.find(at);
            if (region == nullptr) {
                return;
            }
            const auto last = std::min(end, region->range.end);
            if (!runs_.empty() && region->range.contains(runs_.back().range.begin) &&
                at <= runs_.back().range.end + joinedGap) {
                runs_.back().range.end = std::max(runs_.back().range.end, last);
            } else {
                runs_.push_back({{at, last}, region->access});
            }
            at = last;
        }
    }
    unlocked_ =
        std::all_of(runs_.begin(), runs_.end(), [](const auto& run) { return setAccess(run.range, Access::All); });
    if (!unlocked_) {
        lock();
    }
}

WritableCode::~WritableCode() {
    if (unlocked_) {
        lock();
    }
}

void WritableCode::lock() {
    for (const auto& run : runs_) {
        setAccess(run.range, run.access);
    }
}

VELMOR_PLAIN_CODE void copyToCode(void* code, const void* bytes, std::size_t size) {
    asm volatile("rep movsb" : "+D"(code), "+S"(bytes), "+c"(size) : : "memory");
}

VELMOR_PLAIN_CODE void storeToCode(void* code, std::uint64_t bytes) {
    asm volatile("movq %0, (%1)" : : "r"(bytes), "r"(code) : "memory");
}

VELMOR_PLAIN_CODE void publishCode() {
    if (systemCall(SYS_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED_SYNC_CORE) == -EPERM) {
        // The process isn't known to the system yet as one that changes its code.
        systemCall(SYS_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED_SYNC_CORE);
        systemCall(SYS_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED_SYNC_CORE);
    }
}

} // namespace velmor
