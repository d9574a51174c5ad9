#pragma once

#include "core/signatures/Anchor.h"

#include <emmintrin.h>

namespace velmor {

/// Up to four anchors that are compared with a place in the code at once.
class AnchorGroup {
public:
    [[nodiscard]] bool isFull() const { return size_ == 4; }

    void add(std::size_t pattern, Anchor anchor) {
        patterns_[size_] = pattern;
        masks_[size_] = values_[size_] = 0;
        for (std::size_t i = 0; i < anchorSize; ++i) {
            masks_[size_] |= std::uint32_t{maskOf(anchor[i])} << 8 * i;
            values_[size_] |= std::uint32_t{valueOf(anchor[i])} << 8 * i;
        }
        ++size_;
    }

    /// Bit i is set if the anchor of pattern(i) matches the four bytes of the code.
    [[nodiscard]] unsigned matches(std::uint32_t bytes) const {
        const __m128i masked = _mm_and_si128(_mm_set1_epi32(static_cast<int>(bytes)),
                                             _mm_load_si128(reinterpret_cast<const __m128i*>(masks_)));
        const __m128i equal = _mm_cmpeq_epi32(masked, _mm_load_si128(reinterpret_cast<const __m128i*>(values_)));
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(equal)));
    }

    [[nodiscard]] std::size_t pattern(int index) const { return patterns_[index]; }

private:
    // An empty slot matches nothing: with the mask 0 no value but 0 can be met.
    alignas(16) std::uint32_t masks_[4]{};
    alignas(16) std::uint32_t values_[4]{1, 1, 1, 1};
    std::size_t patterns_[4]{};
    std::size_t size_ = 0;
};

} // namespace velmor
