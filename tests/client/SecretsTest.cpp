#include "core/base/Hashing.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string_view>

namespace velmor::test {
namespace {

// In builds for developers the table of symbols holds every name.
#ifdef VELMOR_LIBRARY_IS_STRIPPED

std::string tagBytes(std::string_view name) {
    const std::uint32_t tag = fnv1a32(name);
    std::string bytes("\x0F\x1F\x84\x00", 4);
    bytes.append(reinterpret_cast<const char*>(&tag), sizeof(tag));
    return bytes;
}

TEST(SecretsTest, TheLibraryHoldsNoNameOfAGameFunctionAndNoPattern) {
    const std::string library = readFile(VELMOR_LIBRARY);
    ASSERT_FALSE(library.empty());
    constexpr std::string_view names[]{
#define GAME_FUNCTION(name, ...) #name,
#define GAME_CALL_TARGET(name, ...) #name,
#define GAME_OBJECT(name, ...) #name,
#define GAME_TABLE(name) #name,
#define GAME_CODE(name, length) #name,
#include "core/host/functions/Code.inc"
#include "core/host/functions/Frame.inc"
#include "core/host/functions/Input.inc"
#include "core/host/functions/Interface.inc"
#include "core/host/functions/Items.inc"
#include "core/host/functions/World.inc"
    };
    for (const std::string_view name : names) {
        EXPECT_EQ(library.find(name), std::string::npos) << name;
        EXPECT_EQ(library.find(tagBytes(name)), std::string::npos) << "pattern of " << name;
    }
    EXPECT_EQ(library.find("debug_screen"), std::string::npos);
}

TEST(SecretsTest, TheLibraryHoldsNoSentenceOfTheLogAndNoReasonOfAFailure) {
    const std::string library = readFile(VELMOR_LIBRARY);
    // As the sources have them, scrambled or not.
    const std::regex sentence(R"re((?:scrambled<|logLine\(|_error\(|_argument\()\s*"([^"]+ [^"]+)")re");
    int count = 0;
    for (const char* const folder : {"commands", "core", "hive", "modules", "ui"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string source = entry.is_regular_file() ? readFile(entry.path()) : std::string();
            for (std::sregex_iterator found(source.begin(), source.end(), sentence), end; found != end; ++found) {
                EXPECT_EQ(library.find(found->str(1)), std::string::npos) << entry.path() << ": " << found->str(1);
                ++count;
            }
        }
    }
    EXPECT_GT(count, 20) << "the sources weren't read";
}

#endif

} // namespace
} // namespace velmor::test
