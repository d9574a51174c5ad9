#pragma once

#include "core/signatures/Cell.h"

#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace velmor {

/// A place in the game's code, known by the bytes that stand there.
/// `address` is final before `resolved` is set. Two threads may resolve the same signature at a time: both write the
/// same address.
struct Signature {
    explicit Signature(std::vector<Cell> pattern) : cells(std::move(pattern)) {}

    std::atomic<std::byte*> address{nullptr}; ///< Of the first cell. Null until resolved, or if nothing matched.
    const std::vector<Cell> cells;            ///< The pattern, in byte order.
    std::atomic<bool> resolved{false};        ///< The scan has run, whatever it found. Never goes back.
};

} // namespace velmor
