#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// What a player does in the chat, and what comes of it.
class ChatTest : public ClientTest {
protected:
    /// The lines that the chat shows in answer to one that is handed in.
    std::vector<std::string> say(const std::string& line) {
        const std::size_t before = lines().size();
        run("chat " + line);
        auto all = lines();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    /// The messages and commands that went to the server since the last call.
    std::vector<std::string> sentMessages() {
        std::vector<std::string> messages;
        const nlohmann::json answer = run("query sent");
        for (const auto& packet : answer.at("packets")) {
            if (packet.at("id") == 9) {
                messages.push_back(packet.at("message"));
            } else if (packet.at("id") == 77) {
                messages.push_back(packet.at("command"));
            }
        }
        return messages;
    }

    std::vector<std::string> suggestions(const std::string& typed) {
        std::vector<std::string> texts;
        const nlohmann::json answer = run("chatbox " + typed);
        for (const auto& suggestion : answer.at("suggestions")) {
            texts.push_back(suggestion.at("completed"));
        }
        return texts;
    }
    /// The text in the box after the completion key.
    std::string complete(const std::string& typed) {
        run("chatbox " + typed);
        return run("complete").at("text");
    }

private:
    std::vector<std::string> lines() { return run("query chat").at("lines"); }
};

TEST_F(ChatTest, ALineGoesToACommandOrToTheServer) {
    startInWorld();
    const struct {
        const char* line;
        std::vector<std::string> answer;
        std::vector<std::string> sent;
    } rows[] = {
        {"hello", {"<Player> hello"}, {"hello"}},
        {"/time set day", {}, {"/time set day"}},
        {".BIND fps k", {"§aThe keybind of FPS is now 'K'"}, {}},
        {".Nothing Here", {"§cCommand 'nothing' could not be found!"}, {}},
        {".", {"§cCommand '' could not be found!"}, {}},
        {".setprefix ab", {"§c§lUsage: §r.setprefix <prefix>"}, {}},
        {",slip",
         {"§c§l[WARNING]§r §bYou accidentally typed , in front of your message, if you do this again the message will "
          "not cancel and it will send!"},
         {}},
        {",slip", {"<Player> ,slip"}, {",slip"}},
        {".setprefix ,", {"§aSet prefix to §7,"}, {}},
        {".help",
         {"§cYour prefix is: \"§e,§c\"", "§cEnter \"§e,prefix .§c\" to reset your prefix", "<Player> .help"},
         {".help"}},
        {".help", {"<Player> .help"}, {".help"}},
        {",b fps", {"§cFPS is currently bound to K"}, {}},
        {",prefix .", {"§aSet prefix to §7."}, {}},
        {",slip", {"<Player> ,slip"}, {",slip"}},
    };
    (void)sentMessages();
    for (const auto& row : rows) {
        EXPECT_EQ(say(row.line), row.answer) << row.line;
        EXPECT_EQ(sentMessages(), row.sent) << row.line;
    }
}

TEST_F(ChatTest, CommandsTellWhatTheGameKnows) {
    startInWorld();
    play("set player.position [-3.256,70.62,12]\nset level.players [\"Player\",\"Zoë\"]");
    EXPECT_THAT(say(".coords"), ElementsAre("§aX: -3.26 Y: 69.00 Z: 12.00"));
    EXPECT_THAT(say(".playerlist"),
                ElementsAre("§aName: Player, §dPlatform: Linux, §9Is Host: Yes, §eActor Unique ID: 1, §bSkin Id: ",
                            "§aName: Zoë, §dPlatform: Linux, §9Is Host: No, §eActor Unique ID: 2, §bSkin Id: "));

    const auto seed = say(".seed copy");
    ASSERT_THAT(seed, SizeIs(2));
    EXPECT_EQ(seed[0], "§aSeed: §7" + run("query clipboard").at("text").get<std::string>());
    EXPECT_EQ(seed[1], "§aCopied seed to clipboard!");

    play("server play.example.net 19133\nset server.numericAddress \"203.0.113.7\"\nrun 2");
    EXPECT_THAT(say(".ip"), ElementsAre("You're currently playing on:\nIP: play.example.net \n"
                                        "Numerical IP: 203.0.113.7 \nPort: 19133"));

    const auto help = say(".help");
    ASSERT_THAT(help, SizeIs(testing::Gt(10U)));
    EXPECT_EQ(help.front(), "==========");
    EXPECT_EQ(help.back(), "==========");
    EXPECT_THAT(help, Contains("§7.setprefix - §oSet the prefix for client commands"));
    EXPECT_TRUE(std::is_sorted(help.begin() + 1, help.end() - 1));
}

TEST_F(ChatTest, TheBoxIsCompletedAndSuggests) {
    startInWorld();
    play("chat .config new evening\nscreen chat_screen\nrun 1");
    const struct {
        const char* typed;
        const char* completed;
    } completions[] = {
        {".ind", ".bind"}, // nothing begins so
        {".B FPS nump", ".B FPS numpad0"},
        {".config load ev", ".config load evening"},
        {"/hel", "/help"}, // the game's own
    };
    for (const auto& row : completions) {
        EXPECT_EQ(complete(row.typed), row.completed) << row.typed;
    }
    EXPECT_THAT(suggestions(".co"), ElementsAre("config", "coords"));
    EXPECT_THAT(suggestions(".config load "), ElementsAre("default", "evening"));
    EXPECT_THAT(suggestions("/hel"), ElementsAre("help")) << "the game's own";

    // The game's completion runs where there is no keyboard, and with another prefix.
    run("set input.mode 4");
    EXPECT_EQ(complete(".bi"), ".bi");
    play("set input.mode 1\nchat .setprefix !");
    EXPECT_EQ(complete(".bi"), ".bi");
    EXPECT_EQ(complete("!bi"), "!bind");
}

TEST_F(ChatTest, ALineOfMoreThanFourKilobytesIsDropped) {
    startInWorld();
    // The answer has 33 bytes around the word.
    EXPECT_THAT(say("." + std::string(4096 - 33, 'x')), ElementsAre(testing::SizeIs(4096)));
    EXPECT_THAT(say("." + std::string(4097 - 33, 'x')), IsEmpty());
}

TEST_F(ChatTest, EjectingByCommandIsSilentOnlyWhereAsked) {
    for (const bool silent : {false, true}) {
        startInWorld();
        run("chat .clearchat"); // a start in a world says what it loads
        run(silent ? "chat .eject silent" : "chat .eject");
        EXPECT_FALSE(run("client wait").at("loaded").get<bool>());
        EXPECT_EQ(codeState().at("text"), true);
        const std::string chat = run("query chat").at("lines").dump();
        EXPECT_EQ(chat.find("Ejected!") == std::string::npos, silent) << chat;
        EXPECT_EQ(chat.find("saved config") == std::string::npos, silent) << chat;
        run("chat .coords");
        EXPECT_THAT(run("query chat").at("lines").dump(), HasSubstr("<Player> .coords")) << "a line like any other now";
    }
}

TEST_F(ChatTest, NoLineHurts) {
    startInWorld();
    const std::string huge(100'000, 'x');
    const std::string outside = (root().parent_path() / "outside").string();
    const std::string lines[] = {
        "." + huge,
        ".bind fps " + huge,
        "." + std::string(5000, ' '),
        ".say %s%n{}",
        ".nick (((((a+)+)+)+$",
        ".config new ../outside",
        ".config new " + outside,
        ".config new \xff\xfe",
        ".config new " + std::string(300, 'n'),
        ".setprefix \xc2",
        "\xc2help",
        "\xc2setprefix .",
    };
    for (const std::string& line : lines) {
        run("chat " + line);
    }
    play("run 5\nchat .config load default");
    EXPECT_EQ(codeState().at("text"), false) << "the client is still there";
    EXPECT_THAT(say(".b fps"), SizeIs(1));
    EXPECT_FALSE(std::filesystem::exists(root() / "outside.conf"));
    EXPECT_FALSE(std::filesystem::exists(outside + ".conf"));
    eject();
    startInWorld();
    EXPECT_THAT(say(".coords"), SizeIs(1)) << "what was saved can be loaded";
}

} // namespace
} // namespace velmor::test
