#pragma once

#include "core/signatures/Anchor.h"

namespace velmor {

/// Finds, in one pass over code, the few places at which one of many anchors may stand. The anchors lie in buckets; a
/// place is a candidate for a bucket when each byte there is one that the bucket's anchors accept in that position,
/// half byte by half byte. So no place is missed, and some are candidates in vain.
class AnchorFilter {
public:
    static constexpr std::size_t bucketCount = 16;
    /// How much code is filtered at a time: little enough that code and candidates stay in the nearest cache.
    static constexpr std::size_t chunkSize = 4096;

    /// What is left of a chunk.
    struct Candidates {
        std::size_t count;
        std::uint16_t offsets[chunkSize + 4]; ///< The first `count` are valid, in order.
        std::uint8_t buckets[2][chunkSize];   ///< By offset: the buckets 0 to 7 and 8 to 15, a bit each.

        [[nodiscard]] unsigned bucketsAt(std::size_t offset) const {
            return unsigned{buckets[0][offset]} | unsigned{buckets[1][offset]} << 8;
        }
    };

    AnchorFilter() = default;

    /// `buckets`: for each bucket what its anchors accept.
    explicit AnchorFilter(const std::array<AnchorSets, bucketCount>& buckets);

    /// Goes through the first `count` places of `from`, up to chunkSize. anchorSize - 1 bytes more must be readable.
    void find(const std::byte* from, std::size_t count, Candidates& candidates) const;

private:
    /// For eight buckets: bit b of low[i][n] says that byte i of an anchor in bucket b may have the low half n.
    struct Tables {
        alignas(16) std::uint8_t low[filteredCells][16]{};
        alignas(16) std::uint8_t high[filteredCells][16]{};
    };

    void findAvx2(const std::byte* from, std::size_t count, Candidates& candidates) const;
    void findScalar(const std::byte* from, std::size_t begin, std::size_t end, Candidates& candidates) const;

    std::array<Tables, bucketCount / 8> tables_;
};

} // namespace velmor
