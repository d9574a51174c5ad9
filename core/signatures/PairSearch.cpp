#include "core/signatures/PairSearch.h"

#include <immintrin.h>

namespace velmor {

PairHits findPairSse2(const std::byte* from, const std::byte* to, BytePair pair) {
    const __m128i first = _mm_set1_epi8(static_cast<char>(pair.first));
    const __m128i second = _mm_set1_epi8(static_cast<char>(pair.second));
    for (; to - from >= 16; from += 16) {
        const __m128i here = _mm_load_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 1));
        const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(here, first), _mm_cmpeq_epi8(next, second));
        if (const auto positions = static_cast<std::uint32_t>(_mm_movemask_epi8(both))) {
            return {from, positions};
        }
    }
    return {from, 0};
}

__attribute__((target("avx2"))) PairHits findPairAvx2(const std::byte* from, const std::byte* to, BytePair pair) {
    const __m256i first = _mm256_set1_epi8(static_cast<char>(pair.first));
    const __m256i second = _mm256_set1_epi8(static_cast<char>(pair.second));
    for (; to - from >= 32; from += 32) {
        const __m256i here = _mm256_load_si256(reinterpret_cast<const __m256i*>(from));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 1));
        const __m256i both = _mm256_and_si256(_mm256_cmpeq_epi8(here, first), _mm256_cmpeq_epi8(next, second));
        if (const auto positions = static_cast<std::uint32_t>(_mm256_movemask_epi8(both))) {
            return {from, positions};
        }
    }
    return {from, 0};
}

__attribute__((target("avx512f,avx512bw"))) PairHits findPairAvx512(const std::byte* from, const std::byte* to,
                                                                    BytePair pair) {
    const __m512i first = _mm512_set1_epi8(static_cast<char>(pair.first));
    const __m512i second = _mm512_set1_epi8(static_cast<char>(pair.second));
    for (; to - from >= 64; from += 64) {
        const __m512i here = _mm512_load_si512(from);
        const __m512i next = _mm512_loadu_si512(from + 1);
        if (const std::uint64_t positions =
                _mm512_cmpeq_epi8_mask(here, first) & _mm512_cmpeq_epi8_mask(next, second)) {
            return {from, positions};
        }
    }
    return {from, 0};
}

} // namespace velmor
