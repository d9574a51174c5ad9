#include "core/platform/OpenFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmor {
namespace {

int openFlags(OpenFile::Mode mode) {
    switch (mode) {
    case OpenFile::Mode::Append:
        return O_WRONLY | O_CREAT | O_APPEND;
    case OpenFile::Mode::Create:
        return O_WRONLY | O_CREAT | O_EXCL;
    case OpenFile::Mode::Read:
        break;
    }
    return O_RDONLY;
}

} // namespace

OpenFile::OpenFile(const char* path, Mode mode)
    : descriptor_(::open(path, openFlags(mode) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666)) {
    struct stat status {};
    if (note(descriptor_ >= 0) && note(::fstat(descriptor_, &status) == 0) && S_ISREG(status.st_mode)) {
        return;
    }
    error_ = error_ == 0 ? EINVAL : error_;
    close();
}

OpenFile::~OpenFile() {
    close();
}

// Without a descriptor the system itself refuses all that is asked.
void OpenFile::close() {
    if (descriptor_ >= 0) {
        ::close(std::exchange(descriptor_, -1));
    }
}

bool OpenFile::note(bool succeeded) {
    if (!succeeded && error_ == 0) {
        error_ = errno;
    }
    return succeeded;
}

std::size_t OpenFile::read(char* buffer, std::size_t size) {
    ssize_t count = -1;
    do {
        count = ::read(descriptor_, buffer, size);
    } while (count < 0 && errno == EINTR);
    return note(count >= 0) ? static_cast<std::size_t>(count) : 0;
}

bool OpenFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
        if (!note(count >= 0 || errno == EINTR)) {
            return false;
        }
        bytes.remove_prefix(count > 0 ? static_cast<std::size_t>(count) : 0);
    }
    return true;
}

bool OpenFile::clear() {
    return note(::ftruncate(descriptor_, 0) == 0);
}

bool OpenFile::sync() {
    return note(::fsync(descriptor_) == 0);
}

} // namespace velmor
