#include "hive/DodgeList.h"

#include "core/ClientPaths.h"
#include "core/base/LowerCase.h"
#include "core/platform/ReplaceFile.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace velmor {
namespace {

namespace fs = std::filesystem;

fs::path listFile() {
    return ClientPaths::root() / "dodged.txt";
}

/// A file that was edited by hand may lack the end of its last line.
bool endsInMidLine(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream || stream.tellg() <= 0) {
        return false;
    }
    stream.seekg(-1, std::ios::end);
    return stream.get() != '\n';
}

DodgeList list;

} // namespace

DodgeList& dodgeList() {
    return list;
}

bool DodgeList::isValid(const std::string& name) {
    return !name.empty() && name.find_first_of("\r\n") == std::string::npos;
}

void DodgeList::load() {
    const std::lock_guard locked(lock_);
    entries_.clear();
    std::ifstream stream(listFile(), std::ios::binary);
    for (std::string line; std::getline(stream, line);) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (isValid(line)) {
            entries_.push_back({line, lowerCase(line)});
        }
    }
}

void DodgeList::addDodged(const std::string& name) {
    if (!isValid(name)) {
        return;
    }
    const std::lock_guard locked(lock_);
    entries_.push_back({name, lowerCase(name)});
    const fs::path file = listFile();
    const std::string line = (endsInMidLine(file) ? "\n" : "") + name + '\n';
    std::ofstream(file, std::ios::binary | std::ios::app) << line;
}

bool DodgeList::removeDodged(const std::string& name) {
    const std::lock_guard locked(lock_);
    if (std::erase_if(entries_, [&name](const Entry& entry) { return entry.name == name; }) == 0) {
        return false;
    }
    std::string text;
    for (const Entry& entry : entries_) {
        text += entry.name + '\n';
    }
    std::error_code failure;
    if (text.empty()) {
        fs::remove(listFile(), failure);
    } else {
        (void)replaceFile(listFile(), text);
    }
    return true;
}

void DodgeList::clearDodged() {
    const std::lock_guard locked(lock_);
    entries_.clear();
    std::error_code failure;
    fs::remove(listFile(), failure);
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
