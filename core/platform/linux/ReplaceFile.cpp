#include "core/platform/ReplaceFile.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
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
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor < 0) {
        return false;
    }
    const bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

} // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path fresh = file;
    fresh += ".new";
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
