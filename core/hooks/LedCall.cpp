#include "core/hooks/LedCall.h"

#include "core/hooks/HookLibrary.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace velmor {

void LedCall::set(bool wanted) {
    if (!wanted) {
        led_.set(false);
        return;
    }
    if (relay_ == nullptr) {
        relay_ = createRelay(call_.address(), destination_);
    }
    if (relay_ != nullptr) {
        constexpr std::byte callOpcode{0xE8};
        std::array<std::byte, 5> code{callOpcode};
        const auto distance =
            static_cast<std::int32_t>(static_cast<const std::byte*>(relay_) - (call_.address() + code.size()));
        std::memcpy(code.data() + 1, &distance, sizeof distance);
        led_.setTo(code);
    }
}

} // namespace velmor
