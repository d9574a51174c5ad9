#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

enum class DodgeChange : std::uint8_t {
    Done,
    NotNeeded,
    NotStored, ///< The file can't be read or written. It and the list are as they were.
};

/// Names of players whom the user would rather not meet. They lie in a text file, one name a line, which the user may
/// edit as well: whatever changes or shows the list reads that first. Any thread.
class DodgeList {
public:
    /// Takes over what the file holds; an empty list if there is none. False, with the list as it was, if it can't be
    /// read.
    bool load();
    /// Puts a name at the end of the list and of the file; not needed if isDodged() already. The name has to be valid.
    DodgeChange addDodged(const std::string& name);
    /// Removes all entries that are exactly this; not needed if there is none. A file without entries goes.
    DodgeChange removeDodged(const std::string& name);
    /// Removes the file as well.
    DodgeChange clearDodged();
    /// Whether any entry stands somewhere inside `name`, without regard to case. By what was last read: it may be asked
    /// in every frame.
    [[nodiscard]] bool isDodged(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> names() const;
    /// Another number after each change: whoever keeps answers of isDodged() asks before them for what they are worth.
    [[nodiscard]] std::uint64_t revision() const { return revision_.load(std::memory_order_acquire); }

    /// Whether a name can be in the list: not an empty one, nor one that would not be one line.
    [[nodiscard]] static bool isValid(const std::string& name);

private:
    struct Entry {
        std::string name;
        std::string lowered;
    };

    // All three under fileLock_.
    std::optional<std::string> read();
    DodgeChange store(const std::string& text);
    void takeOver(const std::string& text);

    /// Held by whoever is at the file. Not the lock of the entries: isDodged() must not wait for a disk.
    std::mutex fileLock_;
    mutable std::mutex lock_;
    /// In the order of the file.
    std::vector<Entry> entries_;
    std::atomic<std::uint64_t> revision_{};
};

/// The process's list.
[[nodiscard]] DodgeList& dodgeList();

} // namespace velmor
