#include "core/platform/Files.h"

#include "core/platform/OpenFile.h"

#include <algorithm>
#include <climits>

namespace velmor {
namespace {

namespace fs = std::filesystem;

bool writeToDisk(const fs::path& path, std::string_view contents) {
    // What was left there might be anything.
    std::error_code failure;
    fs::remove(path, failure);
    OpenFile file(path.c_str(), OpenFile::Mode::Create);
    return file.write(contents) && file.sync();
}

/// Beside `file`, so on its disk. The longest of names has no room for an ending more.
fs::path freshFile(const fs::path& file) {
    constexpr std::string_view ending = ".new";
    std::string name = file.filename().string();
    name.resize(std::min(name.size(), NAME_MAX - ending.size()));
    name += ending;
    return file.parent_path() / name;
}

} // namespace

std::optional<std::string> readWholeFile(const fs::path& path, std::size_t mostBytes, std::error_code& failure) {
    constexpr std::size_t step = 64 * 1024;
    OpenFile file(path.c_str(), OpenFile::Mode::Read);
    std::string bytes;
    // Whatever the system calls its size: it may grow meanwhile.
    for (std::size_t count = step; count > 0 && bytes.size() <= mostBytes;) {
        const std::size_t size = bytes.size();
        bytes.resize(size + step);
        count = file.read(bytes.data() + size, step);
        bytes.resize(size + count);
    }
    failure = bytes.size() > mostBytes ? std::make_error_code(std::errc::file_too_large) : file.failure();
    return failure ? std::nullopt : std::optional(std::move(bytes));
}

bool replaceFile(const fs::path& file, std::string_view contents) {
    const std::optional<fs::path> place = followLinks(file);
    if (!place) {
        return false;
    }
    const fs::path fresh = freshFile(*place);
    std::error_code failure;
    if (writeToDisk(fresh, contents)) {
        fs::rename(fresh, *place, failure);
        if (!failure) {
            return true;
        }
    }
    fs::remove(fresh, failure);
    return false;
}

std::optional<fs::path> followLinks(fs::path file) {
    constexpr int longestChain = 40; // the system's own limit
    std::error_code failure;
    for (int links = 0; links < longestChain; ++links) {
        const fs::file_type type = fs::symlink_status(file, failure).type();
        if (type != fs::file_type::symlink) {
            const bool isOurs = links == 0 || type == fs::file_type::regular || type == fs::file_type::not_found;
            return isOurs ? std::optional(std::move(file)) : std::nullopt;
        }
        file = file.parent_path() / fs::read_symlink(file, failure);
    }
    return std::nullopt;
}

} // namespace velmor
