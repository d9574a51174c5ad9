#pragma once

#include "core/signatures/Signature.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

namespace velmor {

/// Everything that the client looks for in the game's code, under the fnv1a64 of its name.
///
/// It is filled, then resolved, once and by one thread, before anything else reads it. From then on any thread may
/// read it without a lock. A pattern that matches nothing leaves its address null, and all users of an address bear
/// with null.
class SignatureRegistry {
public:
    /// The process's registry: that of its main executable's code.
    static SignatureRegistry& instance();

    /// A registry of its own, for `code` alone.
    explicit SignatureRegistry(std::span<const std::byte> code) : code_(code) {}

    /// The first pattern of a key stays.
    void add(std::uint64_t key, std::vector<Cell> cells);

    [[nodiscard]] bool contains(std::uint64_t key) const;

    /// A missing key is a programming error and throws std::out_of_range.
    [[nodiscard]] std::shared_ptr<Signature> get(std::uint64_t key) const;

    /// Scans for `signature`: the first match in address order counts, leading wildcards included.
    void resolve(Signature& signature) const;

    /// Resolves every entry that isn't resolved, all together on as many threads as there are processors.
    void resolveAll();

    /// The address of an entry, resolved if it isn't yet. Null if there is no such key or nothing matched.
    [[nodiscard]] std::byte* lookup(std::uint64_t key) const;

private:
    std::span<const std::byte> code_;
    std::unordered_map<std::uint64_t, std::shared_ptr<Signature>> signatures_;
};

/// SignatureRegistry::lookup in the process's registry.
[[nodiscard]] std::byte* lookup(std::uint64_t key);

/// The function that the instruction `E8 rel32` at `address` calls. Null gives null.
[[nodiscard]] std::byte* readCallTarget(std::byte* address);

/// The object that the instruction at `address` names by a 32-bit displacement, 3 bytes in and at its end. Null gives
/// null.
[[nodiscard]] std::byte* readDataAddress(std::byte* address);

} // namespace velmor
