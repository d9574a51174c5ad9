#include "core/hooks/NearMemory.h"

#include "core/hooks/NearPages.h"

#include <mutex>
#include <new>

namespace velmor {
namespace {

constexpr std::size_t slotSize = 64;

/// A place for a value; while it is free, it holds the link to the next one.
struct alignas(slotSize) Slot {
    Slot* nextFree;
};

/// One page: its head takes the place of the first slot.
struct Block {
    static constexpr std::size_t size = 4096;
    static constexpr std::size_t slotCount = size / slotSize - 1;

    alignas(slotSize) Block* next{};
    Slot* firstFree{};
    std::size_t used{};
    Slot slots[slotCount];

    explicit Block(Block* nextBlock) : next{nextBlock} {
        for (auto i = slotCount; i-- > 0;) {
            slots[i].nextFree = firstFree;
            firstFree = &slots[i];
        }
    }

    void* take() {
        Slot* const slot = firstFree;
        firstFree = slot->nextFree;
        ++used;
        return slot;
    }
};
static_assert(sizeof(Block) == Block::size);

std::mutex poolLock;
Block* pool = nullptr;

} // namespace

void* allocateNear(const void* site) {
    if (site == nullptr) {
        return nullptr;
    }
    const auto address = reinterpret_cast<std::uintptr_t>(site);
    const auto range = nearRange(address, Block::size);
    const std::lock_guard lock{poolLock};
    for (auto* block = pool; block != nullptr; block = block->next) {
        if (range.contains(reinterpret_cast<std::uintptr_t>(block)) && block->firstFree != nullptr) {
            return block->take();
        }
    }
    auto* const memory = allocateNearPages(address, Block::size);
    if (memory == nullptr) {
        return nullptr;
    }
    pool = new (memory) Block{pool};
    return pool->take();
}

void freeNear(void* slot) {
    const auto address = reinterpret_cast<std::uintptr_t>(slot) & ~std::uintptr_t{Block::size - 1};
    const std::lock_guard lock{poolLock};
    for (auto** link = &pool; *link != nullptr; link = &(*link)->next) {
        Block* const block = *link;
        if (reinterpret_cast<std::uintptr_t>(block) != address) {
            continue;
        }
        block->firstFree = new (slot) Slot{block->firstFree};
        if (--block->used == 0) {
            *link = block->next;
            releaseMemory(block, Block::size);
        }
        return;
    }
}

} // namespace velmor
