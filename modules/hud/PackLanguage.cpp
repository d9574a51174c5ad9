#include "modules/hud/PackLanguage.h"

#include "core/platform/Files.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// Ten times the game's own.
constexpr std::size_t largestFile = 16 * 1024 * 1024;

bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

/// None if there is no such file for that language, nor for English.
std::optional<fs::path> findLanguageFile(const fs::path& texts, const std::string& languageCode) {
    for (const std::string& code : {languageCode, std::string("en_US")}) {
        fs::path file = texts / (code + ".lang");
        if (isThere(file)) {
            return file;
        }
    }
    return std::nullopt;
}

std::string_view lineAround(std::string_view text, std::size_t place) {
    const std::size_t before = text.rfind('\n', place);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    std::string_view line = text.substr(start, text.find('\n', place) - start);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

/// Of the pieces between the signs "=".
std::string_view secondPiece(std::string_view line) {
    line.remove_prefix(line.find('=') + 1);
    return line.substr(0, line.find('='));
}

} // namespace

std::string readPackName(const std::string& path, const std::string& languageCode) {
    const fs::path texts = fs::path(path) / "texts";
    std::error_code failure;
    if (!fs::is_directory(texts, failure)) {
        return translatedPackName;
    }
    const std::optional<fs::path> file = findLanguageFile(texts, languageCode);
    const std::optional<std::string> text = file ? readWholeFile(*file, largestFile, failure) : std::nullopt;
    const std::size_t place = text ? text->find("pack.name=") : std::string::npos;
    return place == std::string::npos ? translatedPackName : std::string(secondPiece(lineAround(*text, place)));
}

} // namespace velmor
