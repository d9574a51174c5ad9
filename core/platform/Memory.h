#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmor {

/// Addresses from `begin` up to, not including, `end`.
struct AddressRange {
    std::uintptr_t begin{};
    std::uintptr_t end{};

    [[nodiscard]] constexpr bool contains(std::uintptr_t address) const { return address >= begin && address < end; }
    friend bool operator==(const AddressRange&, const AddressRange&) = default;
};

/// What may be done with memory. The values can be joined by |.
enum class Access : std::uint8_t { None = 0, Read = 1, Write = 2, Execute = 4, All = 7 };

constexpr Access operator|(Access a, Access b) {
    return static_cast<Access>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

/// True if `access` holds all of `wanted`.
constexpr bool allows(Access access, Access wanted) {
    return (access | wanted) == access;
}

/// A stretch of the address space that is in use, with one access throughout.
struct MemoryRegion {
    AddressRange range;
    Access access{};
};

/// The process's memory at one moment: reading it costs some tens of microseconds, so it is read once for many
/// questions. It isn't kept up to date afterwards.
class MemoryMap {
public:
    /// As things stand now. Empty if the system doesn't say.
    [[nodiscard]] static MemoryMap read();

    /// The region that holds `address`; null if none does.
    [[nodiscard]] const MemoryRegion* find(std::uintptr_t address) const;
    /// The lowest region that shares at least one byte with `range`; null if all of it is free.
    [[nodiscard]] const MemoryRegion* findOverlap(AddressRange range) const;

    /// In ascending order.
    [[nodiscard]] std::span<const MemoryRegion> regions() const { return regions_; }

private:
    std::vector<MemoryRegion> regions_;
};

[[nodiscard]] std::uintptr_t pageSize();
/// allocateAt() takes multiples of this.
[[nodiscard]] std::uintptr_t allocationGranularity();
/// The first and the last address that a program may use.
[[nodiscard]] std::uintptr_t lowestApplicationAddress();
[[nodiscard]] std::uintptr_t highestApplicationAddress();

/// True if all `size` bytes at `address` can be read at this moment. Any address may be asked for; null is never
/// readable.
[[nodiscard]] bool isReadable(const void* address, std::size_t size);

/// New, zeroed memory at exactly `address`; null if the place is taken or the system refuses. Give it back with
/// releaseMemory() and the same size.
[[nodiscard]] std::byte* allocateAt(std::uintptr_t address, std::size_t size, Access access);
void releaseMemory(void* address, std::size_t size);

/// Code that is made writable for a while, and gets the access back that it had before. It stays executable meanwhile,
/// so threads may go on running in it. Pages near each other change together.
class WritableCode {
public:
    /// `map` has to be recent: it says what access to give back.
    WritableCode(const MemoryMap& map, std::span<const AddressRange> ranges);
    WritableCode(const WritableCode&) = delete;
    WritableCode& operator=(const WritableCode&) = delete;
    ~WritableCode();

    /// False if a range isn't mapped or the system refuses; nothing is changed then.
    explicit operator bool() const { return unlocked_; }

private:
    void lock();

    std::vector<MemoryRegion> runs_; ///< What was unlocked, with the access it had.
    bool unlocked_{};
};

// These three may be called while threads are held.

/// Copies into code that is writable, byte by byte: a thread in the middle of it sees a mixture. Sanitizers keep no
/// record of code and must not look at this write.
void copyToCode(void* code, const void* bytes, std::size_t size);
/// Replaces the 8 bytes at `code`, a multiple of 8, in one store: other threads run the old ones or the new ones.
void storeToCode(void* code, std::uint64_t bytes);
/// Makes sure that from now on no thread runs instructions that it fetched before the last write.
void publishCode();

} // namespace velmor
