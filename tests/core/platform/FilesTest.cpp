#include "core/platform/Files.h"

#include "core/Log.h"
#include "core/StatusFiles.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// A pipe in the place of a file. With somebody at its other end it opens at once, and would take or give bytes.
class Pipe {
public:
    Pipe(const fs::path& path, bool hasOtherEnd) {
        ::mkfifo(path.c_str(), 0600);
        otherEnd = hasOtherEnd ? ::open(path.c_str(), O_RDWR | O_NONBLOCK) : -1;
    }
    ~Pipe() { ::close(otherEnd); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    [[nodiscard]] bool isEmpty() const {
        char byte{};
        return ::read(otherEnd, &byte, 1) <= 0;
    }

private:
    int otherEnd;
};

TEST(Files, APipeHoldsNobodyAndGetsNothing) {
    for (const bool hasOtherEnd : {false, true}) {
        const test::TempFolder folder;
        setenv("LOCALAPPDATA", (folder / "Local").c_str(), 1);
        const fs::path root = folder / "RoamingState" / "Velmor";
        fs::create_directories(root);
        const Pipe log(root / "logs.txt", hasOtherEnd);
        const Pipe server(root / "server.txt", hasOtherEnd);
        const Pipe read(root / "read", hasOtherEnd);

        startLog(root / "logs.txt");
        logLine("into nothing");
        stopLog();
        prepareStatusFiles();
        writeStatusFiles("play.example.net", "Alex");
        std::error_code failure;
        EXPECT_FALSE(readWholeFile(root / "read", 100, failure));
        EXPECT_EQ(failure, std::errc::invalid_argument);
        EXPECT_TRUE(log.isEmpty() && server.isEmpty());
    }
}

TEST(Files, AreReadWholeOrNotAtAll) {
    const test::TempFolder folder;
    const std::string bytes(200'000, 'b');
    test::writeFile(folder / "file", bytes);
    fs::create_symlink("file", folder / "link");
    std::error_code failure;
    EXPECT_EQ(readWholeFile(folder / "link", bytes.size(), failure), bytes);
    EXPECT_FALSE(failure);
    EXPECT_FALSE(readWholeFile(folder / "file", bytes.size() - 1, failure));
    EXPECT_EQ(failure, std::errc::file_too_large);
    EXPECT_FALSE(readWholeFile(folder / "missing", 1, failure));
    EXPECT_EQ(failure, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(readWholeFile(folder.path(), 1, failure));
}

TEST(Files, OneThatCanNotBeReplacedStaysAsItWas) {
    const test::TempFolder folder;
    const auto stays = [&] { return test::readFile(folder / "there") == "old"; };
    test::writeFile(folder / "there", "old");
    fs::create_directories(folder / "there.new" / "in the way");
    EXPECT_FALSE(replaceFile(folder / "there", "new") || !stays());
    fs::remove_all(folder / "there.new");
    {
        const test::FullDisk full;
        EXPECT_FALSE(replaceFile(folder / "there", "new") || !stays());
    }
    EXPECT_FALSE(replaceFile(folder / "missing" / "there", "new"));
    EXPECT_FALSE(fs::exists(folder / "there.new"));
    EXPECT_TRUE(replaceFile(folder / "there", "new"));
    EXPECT_EQ(test::readFile(folder / "there"), "new");
    EXPECT_FALSE(fs::exists(folder / "there.new"));
}

TEST(Files, ALinkIsFollowedToWhatItLeadsTo) {
    const test::TempFolder folder;
    fs::create_directories(folder / "mine" / "inner");
    fs::create_directories(folder / "elsewhere");
    fs::create_symlink("inner/second", folder / "mine" / "first");
    fs::create_symlink(folder / "elsewhere" / "file", folder / "mine" / "inner" / "second");
    for (const char* text : {"made", "replaced"}) {
        EXPECT_TRUE(replaceFile(folder / "mine" / "first", text));
        EXPECT_EQ(test::readFile(folder / "elsewhere" / "file"), text);
        EXPECT_TRUE(fs::is_symlink(folder / "mine" / "first") && fs::is_symlink(folder / "mine" / "inner" / "second"));
    }

    const Pipe pipe(folder / "elsewhere" / "pipe", false);
    fs::create_symlink("../elsewhere/pipe", folder / "mine" / "to a pipe");
    fs::create_symlink("round", folder / "mine" / "round");
    fs::create_symlink("gone/file", folder / "mine" / "to no folder");
    for (const char* name : {"to a pipe", "round", "to no folder"}) {
        EXPECT_FALSE(replaceFile(folder / "mine" / name, "text")) << name;
        EXPECT_TRUE(fs::is_symlink(folder / "mine" / name)) << name;
    }
    EXPECT_TRUE(fs::is_fifo(folder / "elsewhere" / "pipe"));
}

} // namespace
} // namespace velmor
