#include "core/platform/ReplaceFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace velmor {
namespace {

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written > 0) {
            contents.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool writeToDisk(const std::filesystem::path& file, std::string_view contents) {
    // What was left there might be anything: a pipe would hold the caller until somebody reads.
    ::unlink(file.c_str());
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return false;
    }
    const bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

/// Beside `file`, so on its disk. The longest of names has no room for an ending more.
std::filesystem::path freshFile(const std::filesystem::path& file) {
    constexpr std::string_view ending = ".new";
    std::string name = file.filename().string();
    name.resize(std::min(name.size(), NAME_MAX - ending.size()));
    name += ending;
    return file.parent_path() / name;
}

} // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path fresh = freshFile(file);
    std::error_code failure;
    if (writeToDisk(fresh, contents)) {
        std::filesystem::rename(fresh, file, failure);
        if (!failure) {
            return true;
        }
    }
    std::filesystem::remove(fresh, failure);
    return false;
}

} // namespace velmor
