#include "core/hooks/CodePatch.h"

#include "core/hooks/CodeChange.h"
#include "core/platform/Memory.h"

#include <cstring>
#include <span>
#include <vector>

namespace velmor {
namespace {

constexpr std::byte noOperation{0x90};

void change(void* site, std::span<const std::byte> bytes) {
    const CodeChange change{reinterpret_cast<std::uintptr_t>(site), bytes.data(), bytes.size()};
    // A place that can't be changed stays as it is: the feature is without effect.
    (void)applyChanges(lockCode(), {&change, 1}, {});
}

} // namespace

void readCode(const void* site, void* out, std::size_t length) {
    if (site == nullptr || out == nullptr) {
        return;
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(site);
    const AddressRange range{begin, begin + length};
    const auto lock = lockCode();
    // Code may be executable without being readable.
    if (const WritableCode writable{MemoryMap::read(), {&range, 1}}) {
        std::memcpy(out, site, length);
    }
}

void writeCode(void* site, const void* bytes, std::size_t length) {
    if (site != nullptr && bytes != nullptr) {
        change(site, {static_cast<const std::byte*>(bytes), length});
    }
}

void noOpCode(void* site, std::size_t length) {
    if (site != nullptr) {
        change(site, std::vector(length, noOperation));
    }
}

} // namespace velmor
