#include "core/hooks/CodeStretch.h"

#include "core/hooks/CodePatch.h"

namespace velmor {
namespace {

constexpr auto noOperations = [] {
    std::array<std::byte, 16> bytes{};
    bytes.fill(std::byte{0x90});
    return bytes;
}();

} // namespace

void CodeStretch::change(std::span<const std::byte> bytes) {
    const std::lock_guard locked(lock_);
    if (wishes_++ == 0) {
        readCode(address(), kept_.data(), length_);
        writeCode(address(), bytes.data(), length_);
    }
}

void CodeStretch::restore() {
    const std::lock_guard locked(lock_);
    if (--wishes_ == 0) {
        writeCode(address(), kept_.data(), length_);
    }
}

void CodeWish::set(bool wanted) {
    if (wanted) {
        setTo(noOperations);
    } else if (set_.exchange(false)) {
        stretch_.restore();
    }
}

void CodeWish::setTo(std::span<const std::byte> bytes) {
    if (!set_.exchange(true)) {
        stretch_.change(bytes);
    }
}

} // namespace velmor
