#include "commands/CommandManager.h"

#include "commands/Command.h"
#include "modules/CommandPrefix.h"
#include "tests/commands/CommandsFixture.h"

#include <gmock/gmock.h>
#include <stdexcept>

namespace velmor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CommandManagerTest = CommandsFixture;

/// Does as its second word says.
class Probe final : public Command {
public:
    static constexpr std::string_view className = "Probe";
    Probe() : Command("probe", "Tries things", "<what>", {"p"}) {}

    bool execute(const Arguments& args) override {
        lastArguments = args;
        if (args.at(1) == "number") {
            throw 7;
        }
        if (args[1] == "clear") {
            commandManager().clear();
            print("{} runs on", getName());
        }
        return args[1] != "false";
    }
    [[nodiscard]] std::vector<std::string> getCompletions(const Arguments& /*args*/) const override {
        throw std::runtime_error("no folder");
    }

    static inline Arguments lastArguments;
};

TEST_F(CommandManagerTest, TheUsageHasThePrefixInForce) {
    for (const char* const line : {"", " .seed"}) {
        EXPECT_FALSE(commandManager().submit(line)) << line;
    }
    EXPECT_THAT(takeChat(), IsEmpty());
    commandPrefix = '!';
    EXPECT_THAT(run("!cfg"), ElementsAre("§c§lUsage: §r!config <load|new|save|delete|migrate|list|rename> [name]"));
    commandPrefix = '.';
    for (const char* const prefix : {"\t", "\xC3", "ab"}) {
        EXPECT_THAT(run(std::string(".setprefix ") + prefix), ElementsAre("§c§lUsage: §r.setprefix <prefix>"));
    }
    game.game.player = nullptr;
    EXPECT_THAT(run(".seed"), IsEmpty());
}

TEST_F(CommandManagerTest, FalseAndEveryExceptionShowTheUsage) {
    commandManager().init([](CommandManager& manager) { manager.addCommand<Probe>(); });
    const auto usage = ElementsAre("§c§lUsage: §r.probe <what>");
    EXPECT_THAT(run(".probe"), usage);
    EXPECT_THAT(run(".p false"), usage);
    EXPECT_THAT(run(".p number"), usage);
    EXPECT_THAT(run(".P True  And More "), IsEmpty());
    EXPECT_THAT(Probe::lastArguments, ElementsAre("P", "True", "", "And", "More", ""));
    EXPECT_EQ(commandManager().completeText(".p x"), std::nullopt);

    EXPECT_THAT(run(".p clear"), ElementsAre("probe runs on"));
    EXPECT_THAT(run(".p x"), ElementsAre("§cCommand 'p' could not be found!"));
    EXPECT_THAT(commandManager().getSorted(), IsEmpty());
}

// No word makes a command crash, keeps it silent for no reason or leads it out of the client's folder.
TEST_F(CommandManagerTest, HostileLinesEndInAMessage) {
    std::vector<std::string> nasty{std::string(900, 'x'), std::string("\0", 1)};
    for (const char* const word : {"", " ", "  ", "..", "../../out", "/etc/x.png", "..\\x.wav", "\xFF", "\xC3", "§",
                                   "{}", "{0:999999}", "%n", "all force x", "nan", "m1", "a\nb.png", "C:\\x.conf"}) {
        nasty.emplace_back(word);
    }
    const char* const actions[] = {"",     "load ",   "new ",    "delete ", "rename ", "add ",
                                   "set ", "set m1 ", "remove ", "clear ",  "migrate "};
    for (const auto& command : commandManager().getSorted()) {
        if (command->getName() == "clearchat" || command->getName() == "eject") {
            continue;
        }
        for (const char* const action : actions) {
            for (const std::string& word : nasty) {
                std::string line = '.' + command->getName();
                line += ' ';
                line += action + word;
                if (command->getName() != "playerinfo") {
                    EXPECT_THAT(run(line), testing::Not(IsEmpty())) << line;
                }
                (void)commandManager().completeText(line);
                (void)commandManager().suggestionsFor(line);
                commandPrefix = '.';
            }
        }
        run('.' + command->getName() + ' ' + std::string(4096, 'x'));
        run('.' + command->getName() + ' ' + std::string(4096, ' '));
    }
    for (const std::string& file : files()) {
        EXPECT_TRUE(file == "dodged.txt" || std::filesystem::path(file).parent_path() == "Configs") << file;
    }
}

} // namespace
} // namespace velmor::test
