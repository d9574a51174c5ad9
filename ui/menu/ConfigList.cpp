#include "ui/menu/ConfigList.h"

#include "core/Client.h"
#include "core/ClientPaths.h"
#include "core/base/FolderFiles.h"

#include <filesystem>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t readEveryMillis = 1000;

/// A name that would lead out of the folder is none of a config.
std::vector<std::string> readFolder() {
    std::vector<std::string> names;
    std::error_code failure;
    for (fs::directory_iterator entry(ClientPaths::configs(), failure), end; !failure && entry != end;
         entry.increment(failure)) {
        std::error_code unreadable;
        std::string name = entry->path().stem().string();
        if (entry->path().extension() == ".conf" && isFileName(name) && entry->is_regular_file(unreadable)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

} // namespace

const std::vector<std::string>& ConfigList::names() {
    if (!readAt_ || hasElapsed(*readAt_, readEveryMillis)) {
        readAt_ = steadyMillis();
        takeOver(readFolder());
    }
    return names_;
}

void ConfigList::takeOver(std::vector<std::string> found) {
    std::unordered_set<std::string> unplaced(found.begin(), found.end());
    std::erase_if(names_, [&](const std::string& name) { return unplaced.erase(name) == 0; });
    for (std::string& name : found) {
        if (unplaced.contains(name)) {
            names_.push_back(std::move(name));
        }
    }
}

} // namespace velmor
