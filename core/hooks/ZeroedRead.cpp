#include "core/hooks/ZeroedRead.h"

#include "core/hooks/NearMemory.h"

#include <cstdint>
#include <new>
#include <utility>

namespace velmor {

void ZeroedRead::set(bool wanted) {
    if (!wanted) {
        led_.set(false);
        freeNear(std::exchange(zero_, nullptr));
        return;
    }
    void* const memory = zero_ == nullptr ? allocateNear(displacement_.address()) : nullptr;
    if (memory != nullptr) {
        zero_ = new (memory) float{};
        const std::byte* const end = displacement_.address() + sizeof(std::int32_t);
        const auto distance = static_cast<std::int32_t>(static_cast<const std::byte*>(memory) - end);
        led_.setTo(std::as_bytes(std::span(&distance, 1)));
    }
}

} // namespace velmor
