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

TEST_F(CommandManagerTest, ALineGoesToItsCommandOrToTheGame) {
    const struct {
        const char* name;
        char prefix;
        std::string line;
        bool isSwallowed;
        std::vector<std::string> chat;
    } rows[] = {
        {"empty", '.', "", false, {}},
        {"talk", '.', "hello .seed", false, {}},
        {"blank in front", '.', " .seed", false, {}},
        {"by its name", '.', ".seed", true, {"§aSeed: §742"}},
        {"in capitals", '.', ".SEED", true, {"§aSeed: §742"}},
        {"another prefix", '!', "!seed", true, {"§aSeed: §742"}},
        {"a comma as prefix", ',', ",seed", true, {"§aSeed: §742"}},
        {"the prefix alone", '.', ".", true, {"§cCommand '' could not be found!"}},
        {"a blank too many", '.', ". seed", true, {"§cCommand '' could not be found!"}},
        {"unknown", '.', ".Seeds copy", true, {"§cCommand 'seeds' could not be found!"}},
        {"usage with the prefix in force",
         '!',
         "!cfg",
         true,
         {"§c§lUsage: §r!config <load|new|save|delete|migrate|list|rename> [name]"}},
    };
    game.level.seed = 42;
    for (const auto& row : rows) {
        commandPrefix = row.prefix;
        EXPECT_EQ(commandManager().submit(row.line), row.isSwallowed) << row.name;
        EXPECT_EQ(takeChat(), row.chat) << row.name;
    }
    commandPrefix = '.';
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

TEST_F(CommandManagerTest, AForgottenPrefixAndASlipOfTheFingerAreToldOnce) {
    CommandManager manager;
    commandPrefix = '!';
    EXPECT_FALSE(manager.submit(".help"));
    EXPECT_THAT(takeChat(),
                ElementsAre("§cYour prefix is: \"§e!§c\"", "§cEnter \"§e!prefix .§c\" to reset your prefix"));
    EXPECT_FALSE(manager.submit(".help"));
    EXPECT_THAT(takeChat(), IsEmpty());

    EXPECT_TRUE(manager.submit(",help"));
    EXPECT_THAT(takeChat(), ElementsAre("§c§l[WARNING]§r §bYou accidentally typed , in front of your message, if you "
                                        "do this again the message will not cancel and it will send!"));
    EXPECT_FALSE(manager.submit(",help"));
    EXPECT_THAT(takeChat(), IsEmpty());
}

TEST_F(CommandManagerTest, ThePrefixIsOneByteAndIsStored) {
    for (const char* line : {".setprefix", ".prefix ", ".prefix ab", ".prefix ä"}) {
        EXPECT_THAT(run(line), ElementsAre("§c§lUsage: §r.setprefix <prefix>")) << line;
    }
    EXPECT_THAT(run(".prefix #"), ElementsAre("§aSet prefix to §7#"));
    restart();
    EXPECT_THAT(run("#prefix ."), ElementsAre("§aSet prefix to §7."));
}

TEST_F(CommandManagerTest, HelpListsTheCommandsByName) {
    const std::vector<std::string> lines = run(".h");
    ASSERT_GE(lines.size(), 21U);
    EXPECT_EQ(lines.front(), "==========");
    EXPECT_EQ(lines.back(), "==========");
    EXPECT_EQ(lines[1], "§7.bind - §oBinds modules to specific keys");
    EXPECT_TRUE(std::is_sorted(lines.begin() + 1, lines.end() - 1));
}

// No word makes a command crash, keeps it silent for no reason or leads it out of the client's folder.
TEST_F(CommandManagerTest, HostileLinesEndInAMessage) {
    const std::string nasty[] = {"",
                                 " ",
                                 "  ",
                                 "..",
                                 "../../out",
                                 "/etc/x.png",
                                 "..\\x.wav",
                                 "\xFF",
                                 "\xC3",
                                 "§",
                                 "{}",
                                 "{0:999999}",
                                 "%n",
                                 "all force x",
                                 "nan",
                                 "m1",
                                 "a\nb.png",
                                 "C:\\x.conf",
                                 std::string(900, 'x'),
                                 std::string("\0", 1)};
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
