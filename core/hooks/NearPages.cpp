#include "core/hooks/NearPages.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr std::uintptr_t reach = 0x40000000;
/// Places that looked free and were refused: so many of them are no coincidence.
constexpr int mostRefusals = 16;

std::uintptr_t roundDown(std::uintptr_t address) {
    return address - address % allocationGranularity();
}
std::uintptr_t roundUp(std::uintptr_t address) {
    return roundDown(address + allocationGranularity() - 1);
}

} // namespace

AddressRange nearRange(std::uintptr_t site, std::size_t size) {
    const auto lowest = lowestApplicationAddress();
    const auto highest = highestApplicationAddress();
    return {site > lowest + reach ? site - reach : lowest,
            (site < highest - reach ? site + reach : highest) - (size - 1)};
}

std::byte* allocateNearPages(std::uintptr_t site, std::size_t size) {
    const auto range = nearRange(site, size);
    const auto map = MemoryMap::read();
    int refusals = 0;
    const auto tryAt = [&](std::uintptr_t address) {
        auto* const memory = allocateAt(address, size, Access::All);
        refusals += memory == nullptr ? 1 : 0;
        return memory;
    };

    for (auto at = roundDown(std::min(site, range.end)); at >= range.begin && refusals < mostRefusals;) {
        if (const auto* taken = map.findOverlap({at, at + size})) {
            if (taken->range.begin < range.begin + size) {
                break;
            }
            at = roundDown(taken->range.begin - size);
        } else if (auto* const memory = tryAt(at)) {
            return memory;
        } else {
            at -= allocationGranularity();
        }
    }
    refusals = 0;
    for (auto at = roundUp(std::max(site, range.begin)); at < range.end && refusals < mostRefusals;) {
        if (const auto* taken = map.findOverlap({at, at + size})) {
            at = roundUp(taken->range.end);
        } else if (auto* const memory = tryAt(at)) {
            return memory;
        } else {
            at += allocationGranularity();
        }
    }
    return nullptr;
}

} // namespace velmor
