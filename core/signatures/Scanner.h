#pragma once

#include "core/signatures/Cell.h"

namespace velmor {

/// Ways to scan for one pattern. All give the same result.
enum class Scanner { Scalar, Sse2, Avx2, Avx512 };

/// Whether this processor can run `scanner`.
[[nodiscard]] bool isAvailable(Scanner scanner);

/// The widest scanner that this processor can run.
[[nodiscard]] Scanner bestScanner();

/// The lowest address at which `code` matches all of `cells`, at any alignment. Null if there is none or no cells.
[[nodiscard]] const std::byte* scan(Scanner scanner, std::span<const std::byte> code, std::span<const Cell> cells);

} // namespace velmor
