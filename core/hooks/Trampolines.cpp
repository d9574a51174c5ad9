#include "core/hooks/Trampolines.h"

#include "core/hooks/NearPages.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velmor {
namespace {

constexpr std::size_t blockSize = 16 * 1024;
constexpr std::size_t alignment = 16;
constexpr std::size_t largest = 16 + sizeof(Relocation::code);

/// jmp [rip - 14]: through the address that stands 8 bytes before it.
constexpr std::array<unsigned char, 8> relayCode{0xff, 0x25, 0xf2, 0xff, 0xff, 0xff, 0xcc, 0xcc};

void writeRelay(const Trampoline& trampoline) {
    std::memcpy(reinterpret_cast<void*>(trampoline.relay()), relayCode.data(), relayCode.size());
}

} // namespace

void Trampoline::leadTo(std::uintptr_t destination) const {
    storeToCode(reinterpret_cast<void*>(address), destination);
}

Trampolines::~Trampolines() {
    for (const auto& block : blocks_) {
        if (!block.kept) {
            releaseMemory(reinterpret_cast<void*>(block.range.begin), blockSize);
        }
    }
}

HookRefusal Trampolines::make(std::uintptr_t target, std::span<const std::byte> function, Trampoline& made) {
    auto* const block = findBlock(target);
    if (block == nullptr) {
        return HookRefusal::NoMemoryNear;
    }
    made.address = block->free;
    const auto& moved = made.moved;
    if (const auto refusal = relocate(function, target, made.code(), made.moved); refusal != HookRefusal::None) {
        return refusal;
    }
    made.leadPast();
    writeRelay(made);
    std::memcpy(reinterpret_cast<void*>(made.code()), moved.code.data(), moved.codeSize);
    block->free = (made.code() + moved.codeSize + alignment - 1) / alignment * alignment;
    return HookRefusal::None;
}

std::uintptr_t Trampolines::makeRelay(std::uintptr_t site, std::uintptr_t destination) {
    auto* const block = findBlock(site);
    if (block == nullptr) {
        return 0;
    }
    Trampoline made;
    made.address = block->free;
    made.leadTo(destination);
    writeRelay(made);
    block->free = made.code();
    return made.relay();
}

void Trampolines::keep(const Trampoline& trampoline) {
    for (auto& block : blocks_) {
        block.kept = block.kept || block.range.contains(trampoline.address);
    }
}

void Trampolines::appendRanges(std::vector<AddressRange>& ranges) const {
    for (const auto& block : blocks_) {
        if (!block.kept) {
            ranges.push_back(block.range);
        }
    }
}

Trampolines::Block* Trampolines::findBlock(std::uintptr_t target) {
    const auto range = nearRange(target, blockSize);
    const auto found = std::find_if(blocks_.begin(), blocks_.end(), [&](const Block& block) {
        return range.contains(block.range.begin) && block.range.end - block.free >= largest;
    });
    if (found != blocks_.end()) {
        return &*found;
    }
    const auto* const memory = allocateNearPages(target, blockSize);
    if (memory == nullptr) {
        return nullptr;
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(memory);
    blocks_.push_back({{begin, begin + blockSize}, begin});
    return &blocks_.back();
}

} // namespace velmor
