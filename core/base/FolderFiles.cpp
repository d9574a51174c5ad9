#include "core/base/FolderFiles.h"

#include <algorithm>
#include <system_error>

namespace velmor {

namespace fs = std::filesystem;

bool isFileName(const std::string& name) {
    const bool staysInFolder = std::none_of(name.begin(), name.end(), [](char character) {
        return character == '/' || character == '\\' || character == ':' || static_cast<unsigned char>(character) < ' ';
    });
    return staysInFolder && !name.empty() && name != "." && name != "..";
}

std::optional<fs::path> findFile(const fs::path& folder, const std::string& name) {
    if (!isFileName(name)) {
        return std::nullopt;
    }
    fs::path file = folder / name;
    std::error_code failure;
    return fs::is_regular_file(file, failure) ? std::optional(std::move(file)) : std::nullopt;
}

std::vector<std::string> listFiles(const fs::path& folder, std::span<const std::string_view> endings) {
    std::vector<std::string> names;
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        std::error_code unreadable;
        std::string name = entry->path().filename().string();
        if (entry->is_regular_file(unreadable) && hasEnding(name, endings)) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool hasEnding(std::string_view name, std::span<const std::string_view> endings) {
    return std::any_of(endings.begin(), endings.end(),
                       [name](std::string_view ending) { return name.ends_with(ending); });
}

} // namespace velmor
