#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace velmor {

/// Names of players whom the user would rather not meet. They lie in a text file, one name a line. Any thread.
///
/// What can't be read or written is not reported: the list in memory goes on for this run.
class DodgeList {
public:
    /// Takes over what the file holds; an empty list if there is none.
    void load();
    /// Puts a name at the end of the list and of the file. Not an empty one, nor one that would not be one line.
    void addDodged(const std::string& name);
    /// All entries that are exactly this. False if there was none.
    bool removeDodged(const std::string& name);
    /// Removes the file as well.
    void clearDodged();
    /// Whether any entry stands somewhere inside `name`, without regard to case.
    [[nodiscard]] bool isDodged(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> names() const;

    /// Whether a name can be in the list.
    [[nodiscard]] static bool isValid(const std::string& name);

private:
    struct Entry {
        std::string name;
        std::string lowered;
    };

    mutable std::mutex lock_;
    /// In the order of the file.
    std::vector<Entry> entries_;
};

/// The process's list.
[[nodiscard]] DodgeList& dodgeList();

} // namespace velmor
