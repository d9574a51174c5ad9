#include "core/StatusFiles.h"

#include "core/ClientPaths.h"
#include "core/base/Scrambled.h"
#include "core/platform/OpenFile.h"

#include <algorithm>
#include <array>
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
        std::array<char, 4096> text{};
        const std::size_t size = line.copy(text.data(), text.size() - 1);
        // The text is a player's or a server's, and the reader expects one line.
        std::replace_if(
            text.begin(), text.begin() + size, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
        text[size] = '\n';
        OpenFile file(path.data(), OpenFile::Mode::Append);
        file.clear();
        file.write({text.data(), size + 1});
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
