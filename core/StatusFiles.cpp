#include "core/StatusFiles.h"

#include "core/ClientPaths.h"
#include "core/base/Scrambled.h"

#include <array>
#include <cstdio>
#include <string>

namespace velmor {
namespace {

/// A path without a destructor: at the game's exit the last "null" is written after the library's static objects may
/// have been destroyed.
class StatusFile {
public:
    /// A path that is too long for it leaves the file without one, and so unwritten.
    void setPath(const std::string& text) {
        path = {};
        if (text.size() < path.size()) {
            text.copy(path.data(), text.size());
        }
    }

    void write(std::string_view line) const {
        std::FILE* file = path[0] != '\0' ? std::fopen(path.data(), "w") : nullptr;
        if (file == nullptr) {
            return;
        }
        for (const char letter : line) {
            // The text is a player's or a server's, and the reader expects one line.
            std::fputc(letter == '\n' || letter == '\r' ? ' ' : letter, file);
        }
        std::fputc('\n', file);
        std::fclose(file);
    }

private:
    std::array<char, 4096> path{};
};

constinit StatusFile serverStatusFile;
constinit StatusFile nameStatusFile;

} // namespace

void prepareStatusFiles() {
    const auto root = ClientPaths::root();
    serverStatusFile.setPath((root / scrambled<"server.txt">()).string());
    nameStatusFile.setPath((root / scrambled<"name.txt">()).string());
}

void writeStatusFiles(std::string_view server, std::string_view name) {
    serverStatusFile.write(server);
    nameStatusFile.write(name);
}

void clearStatusFiles() {
    writeStatusFiles("null", "null");
}

} // namespace velmor
