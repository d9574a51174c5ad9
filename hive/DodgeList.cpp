#include "hive/DodgeList.h"

#include "core/ClientPaths.h"
#include "core/base/LowerCase.h"
#include "core/platform/Files.h"

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <system_error>

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// Many thousands of names.
constexpr std::size_t largestFile = 1024 * 1024;

fs::path listFile() {
    return ClientPaths::root() / "dodged.txt";
}

/// Empty if there is no file; none if it can't be read.
std::optional<std::string> readList() {
    std::error_code failure;
    std::optional<std::string> text = readWholeFile(listFile(), largestFile, failure);
    return failure == std::errc::no_such_file_or_directory ? std::string() : text;
}

/// There is no file without entries.
bool writeList(const std::string& text) {
    if (text.empty()) {
        std::error_code failure;
        fs::remove(listFile(), failure);
        return !failure;
    }
    return text.size() <= largestFile && replaceFile(listFile(), text);
}

DodgeList list;

} // namespace

DodgeList& dodgeList() {
    return list;
}

bool DodgeList::isValid(const std::string& name) {
    return !name.empty() && name.find_first_of("\r\n") == std::string::npos;
}

void DodgeList::takeOver(const std::string& text) {
    std::vector<Entry> read;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (isValid(line)) {
            read.push_back({line, lowerCase(line)});
        }
    }
    const std::lock_guard locked(lock_);
    entries_.swap(read);
    revision_.fetch_add(1, std::memory_order_release);
}

std::optional<std::string> DodgeList::read() {
    std::optional<std::string> text = readList();
    if (text) {
        takeOver(*text);
    }
    return text;
}

DodgeChange DodgeList::store(const std::string& text) {
    if (!writeList(text)) {
        return DodgeChange::NotStored;
    }
    takeOver(text);
    return DodgeChange::Done;
}

bool DodgeList::load() {
    const std::lock_guard locked(fileLock_);
    return read().has_value();
}

DodgeChange DodgeList::addDodged(const std::string& name) {
    const std::lock_guard locked(fileLock_);
    const std::optional<std::string> text = read();
    if (!text) {
        return DodgeChange::NotStored;
    }
    if (isDodged(name)) {
        return DodgeChange::NotNeeded;
    }
    // A file that was edited by hand may lack the end of its last line.
    const bool endsInMidLine = !text->empty() && !text->ends_with('\n');
    return store(*text + (endsInMidLine ? "\n" : "") + name + '\n');
}

DodgeChange DodgeList::removeDodged(const std::string& name) {
    const std::lock_guard locked(fileLock_);
    if (!read()) {
        return DodgeChange::NotStored;
    }
    std::vector<std::string> left = names();
    if (std::erase(left, name) == 0) {
        return DodgeChange::NotNeeded;
    }
    std::string text;
    for (const std::string& line : left) {
        text += line + '\n';
    }
    return store(text);
}

DodgeChange DodgeList::clearDodged() {
    const std::lock_guard locked(fileLock_);
    return store("");
}

bool DodgeList::isDodged(const std::string& name) const {
    const std::string wanted = lowerCase(name);
    const std::lock_guard locked(lock_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&wanted](const Entry& entry) { return wanted.find(entry.lowered) != std::string::npos; });
}

std::vector<std::string> DodgeList::names() const {
    const std::lock_guard locked(lock_);
    std::vector<std::string> names;
    for (const Entry& entry : entries_) {
        names.push_back(entry.name);
    }
    return names;
}

} // namespace velmor
