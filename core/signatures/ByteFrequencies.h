#pragma once

#include "core/signatures/Anchor.h"

namespace velmor {

/// How often each byte stands in some code, by a sample of it.
class ByteFrequencies {
public:
    explicit ByteFrequencies(std::span<const std::byte> code);

    /// Share of the places in the code that `sets` accept, 0 to 1, as if the bytes did not depend on one another.
    [[nodiscard]] float share(const AnchorSets& sets) const;

private:
    [[nodiscard]] float share(HalfByteSets sets) const;

    /// For each high half byte, the share of the bytes whose low half byte is in a set: one of the halves 0 to 7, then
    /// one of 8 to 15.
    float lowSets_[16][2][256];
};

} // namespace velmor
