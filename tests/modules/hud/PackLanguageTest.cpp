#include "modules/hud/PackLanguage.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmor {
namespace {

TEST(PackLanguageTest, ANameIsTheOneThatTheFirstFittingLineHas) {
    const struct {
        const char* name;
        /// Empty: there is no such file.
        std::string german;
        std::string english;
        std::string wanted;
    } cases[] = {
        {"its own language first", "pack.name=Schnee\n", "pack.name=Snow\n", "Schnee"},
        {"English for a language that the pack lacks", "", "pack.name=Snow\n", "Snow"},
        {"no English for a file without the line", "pack.description=Weiss\n", "pack.name=Snow\n", "pack.name"},
        {"no language at all", "", "", "pack.name"},
        {"no lines", "\n", "", "pack.name"},
        {"the first of two lines", "a=b\npack.name=One\npack.name=Two\n", "", "One"},
        {"up to the next sign", "pack.name=a=b=c\n", "", "a"},
        {"nothing behind the sign", "pack.name=\nnext=line\n", "", ""},
        {"two signs", "pack.name==x\n", "", ""},
        {"a line that has it elsewhere", "my pack.name=x\n", "", "x"},
        {"a sign in front", "a=pack.name=x\n", "", "pack.name"},
        {"no end of line", "x=y\npack.name=End", "", "End"},
        {"lines of another system", "pack.name=Carriage\r\nx=y\r\n", "", "Carriage"},
        {"any bytes", "\xFF\xFE\npack.name=\xC3\xFF\n", "", "\xC3\xFF"},
        {"far down", std::string(3'000'000, '\n') + "pack.name=Deep\n", "", "Deep"},
        {"more than a language has", std::string(20'000'000, 'x') + "\npack.name=Late\n", "", "pack.name"},
    };
    for (const auto& row : cases) {
        const test::TempFolder folder;
        std::filesystem::create_directory(folder / "texts");
        for (const auto& [file, text] : {std::pair("de_DE.lang", row.german), std::pair("en_US.lang", row.english)}) {
            if (!text.empty()) {
                test::writeFile(folder / "texts" / file, text);
            }
        }
        EXPECT_EQ(readPackName(folder.path().string(), "de_DE"), row.wanted) << row.name;
    }
}

TEST(PackLanguageTest, WhatIsNoFolderOrNoFileHasNoName) {
    const test::TempFolder folder;
    EXPECT_EQ(readPackName((folder / "nowhere").string(), "en_US"), "pack.name");
    EXPECT_EQ(readPackName(std::string("a\0b", 3), ""), "pack.name");
    EXPECT_EQ(readPackName(folder.path().string(), "en_US"), "pack.name") << "no texts";
    test::writeFile(folder / "texts", "pack.name=x\n");
    EXPECT_EQ(readPackName(folder.path().string(), "en_US"), "pack.name") << "texts are a file";
    std::filesystem::remove(folder / "texts");
    std::filesystem::create_directories(folder / "texts" / "en_US.lang");
    ASSERT_EQ(mkfifo((folder / "texts" / "de_DE.lang").c_str(), 0600), 0);
    EXPECT_EQ(readPackName(folder.path().string(), "en_US"), "pack.name") << "a folder";
    EXPECT_EQ(readPackName(folder.path().string(), "de_DE"), "pack.name") << "a pipe that nobody writes to";
}

} // namespace
} // namespace velmor
