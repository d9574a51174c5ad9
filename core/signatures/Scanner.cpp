#include "core/signatures/Scanner.h"

#include "core/signatures/PairSearch.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace velmor {
namespace {

bool isFixedPair(Cell first, Cell second) {
    return isFixed(first) && isFixed(second);
}

const std::byte* scanScalar(std::span<const std::byte> code, std::span<const Cell> cells) {
    if (cells.empty() || code.size() < cells.size()) {
        return nullptr;
    }
    const std::byte* const end = code.data() + (code.size() - cells.size()) + 1;
    for (const std::byte* at = code.data(); at < end; ++at) {
        if (isFixed(cells[0])) {
            at = static_cast<const std::byte*>(std::memchr(at, valueOf(cells[0]), static_cast<std::size_t>(end - at)));
            if (at == nullptr) {
                return nullptr;
            }
        }
        if (matchesAt(at, cells)) {
            return at;
        }
    }
    return nullptr;
}

/// Looks for the pattern's first pair of fixed cells in aligned blocks, and goes through the bytes before the first
/// and behind the last of those with the scalar scanner.
const std::byte* scanBlocks(PairSearch& findPair, std::size_t blockSize, std::span<const std::byte> code,
                            std::span<const Cell> cells) {
    const auto pairCell = std::adjacent_find(cells.begin(), cells.end(), isFixedPair);
    if (pairCell == cells.end() || code.size() < cells.size() + 2 * blockSize) {
        return scanScalar(code, cells);
    }
    const BytePair pair{valueOf(pairCell[0]), valueOf(pairCell[1])};
    const auto pairOffset = pairCell - cells.begin();

    // The pair of every match lies in here, and with a pair in here all cells lie in the code.
    const std::byte* const firstPair = code.data() + pairOffset;
    const std::byte* const pairEnd = firstPair + (code.size() - cells.size()) + 1;

    const auto before = -reinterpret_cast<std::uintptr_t>(firstPair) % blockSize;
    if (const std::byte* match = scanScalar(code.first(before + cells.size() - 1), cells)) {
        return match;
    }
    const std::byte* block = firstPair + before;
    for (;;) {
        PairHits hits = findPair(block, pairEnd, pair);
        if (hits.positions == 0) {
            return scanScalar(code.subspan(static_cast<std::size_t>(hits.block - firstPair)), cells);
        }
        for (; hits.positions != 0; hits.positions &= hits.positions - 1) {
            const std::byte* const match = hits.block + std::countr_zero(hits.positions) - pairOffset;
            if (matchesAt(match, cells)) {
                return match;
            }
        }
        block = hits.block + blockSize;
    }
}

} // namespace

bool isAvailable(Scanner scanner) {
    switch (scanner) {
    case Scanner::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    case Scanner::Avx2:
        return __builtin_cpu_supports("avx2");
    case Scanner::Sse2:
    case Scanner::Scalar:
        break;
    }
    return true; // SSE2 is part of x86-64.
}

Scanner bestScanner() {
    for (const Scanner scanner : {Scanner::Avx512, Scanner::Avx2}) {
        if (isAvailable(scanner)) {
            return scanner;
        }
    }
    return Scanner::Sse2;
}

const std::byte* scan(Scanner scanner, std::span<const std::byte> code, std::span<const Cell> cells) {
    switch (scanner) {
    case Scanner::Avx512:
        return scanBlocks(findPairAvx512, 64, code, cells);
    case Scanner::Avx2:
        return scanBlocks(findPairAvx2, 32, code, cells);
    case Scanner::Sse2:
        return scanBlocks(findPairSse2, 16, code, cells);
    case Scanner::Scalar:
        break;
    }
    return scanScalar(code, cells);
}

} // namespace velmor
