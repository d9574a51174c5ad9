#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace velmor {

/// A regular file, open until this object goes. Under a name of the client's folder may lie anything that a file system
/// takes, and whoever opens a pipe or a terminal may be held for ever: here all that is no regular file counts as
/// something that can't be opened. Nothing waits, allocates or throws.
class OpenFile {
public:
    enum class Mode : std::uint8_t {
        Read,
        Append, ///< Makes the file if there is none.
        Create, ///< Fails if the name is taken.
    };

    OpenFile(const char* path, Mode mode);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Of a file that couldn't be opened, all of these fail.

    /// Reads on; 0 at the end, and if it fails.
    [[nodiscard]] std::size_t read(char* buffer, std::size_t size);
    /// Writes all of it, at the end of the file. One that fails may have written a part.
    bool write(std::string_view bytes);
    /// Takes all bytes out of the file.
    bool clear();
    /// Returns when the disk has it.
    bool sync();

    /// Of the first call that failed, the opening included. std::errc::invalid_argument for what is no regular file.
    [[nodiscard]] std::error_code failure() const { return {error_, std::generic_category()}; }

private:
    void close();
    bool note(bool succeeded);

    int descriptor_;
    /// As errno has it; 0 if nothing has failed.
    int error_{};
};

} // namespace velmor
