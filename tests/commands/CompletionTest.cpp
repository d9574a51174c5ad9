#include "commands/CommandManager.h"

#include "tests/commands/CommandsFixture.h"

namespace velmor::test {
namespace {

class CompletionTest : public CommandsFixture {
protected:
    CompletionTest() {
        for (const char* name : {"Fast", "alpha", "beta"}) {
            writeFile(ClientPaths::configs() / (std::string(name) + ".conf"), "{}");
        }
        for (const char* name : {"dot.png", "cross.tga", "photo.PNG", "notes.txt"}) {
            writeFile(ClientPaths::crosshair() / name, "");
            writeFile(ClientPaths::blockOverlay() / name, "");
        }
    }

    /// Display text, completed text, description and place of the match, with bars between them.
    static std::vector<std::string> suggest(const std::string& text) {
        std::vector<std::string> lines;
        for (const ChatSuggestion& entry : commandManager().suggestionsFor(text)) {
            lines.push_back(entry.displayText + '|' + entry.completedText + '|' + entry.description + '|' +
                            std::to_string(entry.matchStart));
        }
        return lines;
    }
};

TEST_F(CompletionTest, TheKeyPutsInTheFirstFit) {
    const struct {
        const char* text;
        const char* completed; ///< Null: left to the game.
    } rows[] = {
        {".", ".bind"},
        {".s", ".say"},
        {".refi", ".setprefix"},
        {".S", nullptr}, // a command's word is compared as typed
        {".xyz", nullptr},
        {".bind AUTO", ".bind autosprint"},
        {".bind rint", ".bind autosprint"},
        {".bind autosprint ta", ".bind autosprint tab"},
        {".bind zoom no", ".bind zoom nonconvert"}, // not "none"
        {".cfg load f", ".cfg load Fast"},
        {".thk set sh", ".thk set shift"},
        {".setcrosshair c", ".setcrosshair cross.tga"},
        {".setoverlay .pn", ".setoverlay dot.png"},
        {".sethit d", nullptr},
    };
    for (const auto& row : rows) {
        const std::optional<std::string> completed = commandManager().completeText(row.text);
        EXPECT_EQ(completed.value_or("(left)"), row.completed == nullptr ? "(left)" : row.completed) << row.text;
    }
}

TEST_F(CompletionTest, TheListShowsWhatFits) {
    const struct {
        const char* text;
        std::vector<std::string> entries;
    } rows[] = {
        {"hello", {}},
        {".b", {"bind <module> <key>|bind|Binds modules to specific keys|0", "b <module> <key>|b|Alias of bind|0"}},
        {".CL", {"clearchat|clearchat|Clears the chat, client-side only|0"}},
        {".CONFIG L", {"load|load||0", "list|list||0"}},
        {".cfg load ", {"Fast|Fast||0", "alpha|alpha||0", "beta|beta||0", "default|default||0"}},
        {".cfg load eta", {}}, // here only the beginning counts
    };
    for (const auto& row : rows) {
        EXPECT_EQ(suggest(row.text), row.entries) << row.text;
    }
    // With the prefix alone, each command once.
    EXPECT_EQ(suggest(".").size(), commandManager().getSorted().size());
}

} // namespace
} // namespace velmor::test
