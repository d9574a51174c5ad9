#include "core/signatures/AnchorFilter.h"

#include <immintrin.h>

namespace velmor {

AnchorFilter::AnchorFilter(const std::array<AnchorSets, bucketCount>& buckets) {
    for (std::size_t bucket = 0; bucket < bucketCount; ++bucket) {
        Tables& tables = tables_[bucket / 8];
        for (std::size_t i = 0; i < filteredCells; ++i) {
            for (std::size_t half = 0; half < 16; ++half) {
                tables.low[i][half] |= static_cast<std::uint8_t>((buckets[bucket][i].low >> half & 1) << bucket % 8);
                tables.high[i][half] |= static_cast<std::uint8_t>((buckets[bucket][i].high >> half & 1) << bucket % 8);
            }
        }
    }
}

void AnchorFilter::find(const std::byte* from, std::size_t count, Candidates& candidates) const {
    static const bool hasAvx2 =
        __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("popcnt");
    candidates.count = 0;
    const std::size_t stepped = hasAvx2 ? count - count % 64 : 0;
    if (stepped != 0) {
        findAvx2(from, stepped, candidates);
    }
    findScalar(from, stepped, count, candidates);
}

void AnchorFilter::findScalar(const std::byte* from, std::size_t begin, std::size_t end, Candidates& candidates) const {
    for (std::size_t offset = begin; offset < end; ++offset) {
        for (std::size_t table = 0; table < tables_.size(); ++table) {
            unsigned buckets = 0xFF;
            for (std::size_t i = 0; i < filteredCells; ++i) {
                const auto byte = std::to_integer<std::size_t>(from[offset + i]);
                buckets &= tables_[table].low[i][byte & 0x0F] & tables_[table].high[i][byte >> 4];
            }
            candidates.buckets[table][offset] = static_cast<std::uint8_t>(buckets);
        }
        if (candidates.bucketsAt(offset) != 0) {
            candidates.offsets[candidates.count++] = static_cast<std::uint16_t>(offset);
        }
    }
}

namespace {

/// A shuffle looks up within a 16-byte lane, so both lanes hold the table.
__attribute__((target("avx2"))) __m256i inBothLanes(const std::uint8_t (&table)[16]) {
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(table)));
}

} // namespace

/// `count` is a multiple of 64.
__attribute__((target("avx2,bmi,popcnt"))) void AnchorFilter::findAvx2(const std::byte* from, std::size_t count,
                                                                       Candidates& candidates) const {
    __m256i low[2][filteredCells];
    __m256i high[2][filteredCells];
    for (std::size_t table = 0; table < 2; ++table) {
        for (std::size_t i = 0; i < filteredCells; ++i) {
            low[table][i] = inBothLanes(tables_[table].low[i]);
            high[table][i] = inBothLanes(tables_[table].high[i]);
        }
    }
    const __m256i halfByte = _mm256_set1_epi8(0x0F);
    std::uint16_t* next = candidates.offsets;
    for (std::size_t offset = 0; offset < count; offset += 64) {
        std::uint64_t places = 0;
        for (std::size_t part = 0; part < 64; part += 32) {
            __m256i buckets[2] = {_mm256_set1_epi8(-1), _mm256_set1_epi8(-1)};
            for (std::size_t i = 0; i < filteredCells; ++i) {
                const auto* at = reinterpret_cast<const __m256i*>(from + offset + part + i);
                const __m256i bytes = _mm256_loadu_si256(at);
                const __m256i lows = _mm256_and_si256(bytes, halfByte);
                const __m256i highs = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), halfByte);
                for (std::size_t table = 0; table < 2; ++table) {
                    const __m256i byLow = _mm256_shuffle_epi8(low[table][i], lows);
                    const __m256i byHigh = _mm256_shuffle_epi8(high[table][i], highs);
                    buckets[table] = _mm256_and_si256(buckets[table], _mm256_and_si256(byLow, byHigh));
                }
            }
            for (std::size_t table = 0; table < 2; ++table) {
                auto* to = reinterpret_cast<__m256i*>(candidates.buckets[table] + offset + part);
                _mm256_storeu_si256(to, buckets[table]);
            }
            const __m256i any = _mm256_or_si256(buckets[0], buckets[1]);
            const __m256i none = _mm256_cmpeq_epi8(any, _mm256_setzero_si256());
            places |= std::uint64_t{~static_cast<std::uint32_t>(_mm256_movemask_epi8(none))} << part;
        }
        // Four offsets are written even where there are fewer: a branch for each would be mispredicted all the time,
        // and cost as much as the rest of this loop. (So bit by bit with the intrinsics, which the compiler lets be.)
        std::uint16_t* write = next;
        next += _mm_popcnt_u64(places);
        do {
            for (int i = 0; i < 4; ++i) {
                *write++ = static_cast<std::uint16_t>(offset + _tzcnt_u64(places));
                places = _blsr_u64(places);
            }
        } while (places != 0);
    }
    candidates.count = static_cast<std::size_t>(next - candidates.offsets);
}

} // namespace velmor
