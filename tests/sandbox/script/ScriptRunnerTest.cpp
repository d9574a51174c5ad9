#include "tests/sandbox/script/Script.h"

#include "sandbox/script/Values.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace sandbox {
namespace {

const std::vector<std::string> story{"world enter",
                                     "key 87 down",
                                     "run 40",
                                     "mouse turn 33 -7",
                                     "key 87 up",
                                     "spawn zombie 9 60 12 nameTag=\"A \\\"B\\\"\" hurtTime=7",
                                     "spawn item 8 60 9 item=\"stone\"",
                                     "set player.onFire true",
                                     "set level.time 13000",
                                     "set dimension.rainLevel 0.5",
                                     "chat hello",
                                     "screen inventory_screen",
                                     "mouse 500 300",
                                     "mouse click 1",
                                     "pad stick 1 0.25 -1",
                                     "run 25 12.5",
                                     "query frame",
                                     "query view",
                                     "query input",
                                     "query chat",
                                     "query sent",
                                     "query controls",
                                     "query clipboard",
                                     "query code",
                                     "server play.example.net",
                                     "run 7",
                                     "query view"};

TEST(ScriptRunner, TheSameScriptGivesTheSameAnswers) {
    const auto play = [] {
        Script script;
        std::string answers;
        for (const std::string& line : story) {
            answers += script.raw(line) + "\n";
        }
        return answers;
    };
    const std::string first = play();
    EXPECT_EQ(first.find("\"ok\":false"), std::string::npos) << first;
    EXPECT_EQ(first, play());
}

TEST(ScriptRunner, CommentsAndEmptyLinesAnswerNothing) {
    Script script;
    for (const char* const line : {"", "   ", "# world enter", "  # quit", "\r"}) {
        EXPECT_EQ(script.raw(line), "") << line;
    }
}

TEST(ScriptRunner, AWrongLineAnswersAnErrorAndChangesNothing) {
    Script script;
    script("world enter");
    script("run 3");
    script("query input");
    const auto everything = [&] {
        std::string state;
        for (const char* const subject : {"frame", "view", "input", "chat", "sent", "controls", "code", "clipboard"}) {
            state += script.raw(std::string("query ") + subject) + "\n";
        }
        for (const ScriptValue& value : scriptValues()) {
            state += script.raw("get " + std::string(value.path)) + "\n";
        }
        return state + script.raw("get options.49");
    };
    const std::string before = everything();
    for (const char* const line : {
             "fly",
             "run",
             "run 0",
             "run -1",
             "run 1.5",
             "run 1 0",
             "run 1 nan",
             "run 1 inf",
             "run 1 16 7",
             "run 99999999999",
             "run 3x",
             "key 0 tap",
             "key 256 tap",
             "key 65",
             "key 65 press",
             "key 65 tap tap",
             "mouse 10",
             "mouse -1 10",
             "mouse 10 1e9",
             "mouse click 0",
             "mouse click 4",
             "mouse turn 1",
             "wheel sideways",
             "pad button 14 tap",
             "pad trigger 0 1.5",
             "pad stick 2 0 0",
             "pad stick 0 0",
             "chat",
             "chatbox hello",
             "complete",
             "world",
             "world enter now",
             "dimension 3",
             "screen hud_screen",
             "screen nothing",
             "packet 0",
             "packet 16",
             "packet 126",
             "packet 9 message",
             "packet 9 message=5",
             "packet 9 massage=\"hi\"",
             "packet 9 message=\"hi",
             "set player.height 2",
             "set player.hurtTime 1.5",
             "set player.hurtTime \"7\"",
             "set player.position [1,2]",
             "set player.position [1,2,1e999]",
             "set player.position [1,2,1e39]",
             "set options.49 true",
             "set options.49 1e39",
             "set options.1000 1",
             "set options. 1",
             "set level.time",
             "set game.version [1,2,3]",
             "set window.size [0,0]",
             "set input.mode 3",
             "get",
             "get nothing",
             "spawn",
             "spawn zombie 1 2",
             "spawn zombie 1 2 3 size=4",
             "spawn zombie 1 2 3 hurtTime=true",
             "give 37 stone",
             "give 0 stone count=65",
             "aim block 1 2 3 6",
             "aim actor 99",
             "attack 99",
             "sound event x 1 2 3",
             "sound at name 1 2",
             "query",
             "query everything",
             "shot",
             "shot /proc/nowhere/a.png",
             "client wait",
             "client /nowhere/libnothing.so",
             "quit now",
         }) {
        const auto answer = nlohmann::json::parse(script.raw(line));
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_NE(answer.value("error", ""), "") << line;
        EXPECT_EQ(everything(), before) << line;
    }
}

TEST(ScriptRunner, WhatNeedsAWorldIsRefusedWithoutOne) {
    Script script;
    for (const char* const line :
         {"world leave", "dimension 1", "screen chat_screen", "chat hi", "spawn zombie 1 2 3", "attack 1", "aim none",
          "give 0 stone", "sound ui click", "set player.hurtTime 1", "get level.time", "set dimension.rainLevel 1"}) {
        EXPECT_NE(script.raw(line).find("not in a world"), std::string::npos) << line;
    }
}

TEST(ScriptRunner, AValueReadsBackAsItWasSet) {
    Script script;
    script("world enter");
    for (const auto& [path, value] :
         std::vector<std::pair<std::string, std::string>>{{"game.starting", "true"},
                                                          {"game.version", "[1,21,5000,7]"},
                                                          {"time.system", "1000000000123"},
                                                          {"user.name", "null"},
                                                          {"user.name", "\"Zoë\""},
                                                          {"window.size", "[640.0,480.0]"},
                                                          {"player.position", "[0.1,70.0,-3.5]"},
                                                          {"player.rotation", "[12.5,-90.0]"},
                                                          {"player.effects", "[1,30]"},
                                                          {"level.players", "[\"b\",\"a\"]"},
                                                          {"options.444", "true"},
                                                          {"options.49", "99.9"}}) {
        script("set " + path + " " + value);
        EXPECT_EQ(script("get " + path)["value"].dump(), value) << path;
    }
}

// The tables of the documentation are those of the code.
TEST(ScriptRunner, DocumentationIsTrue) {
    std::ifstream file("docs/sandbox.md");
    std::stringstream text;
    text << file.rdbuf();
    const auto cell = [](std::string_view content) {
        std::string escaped;
        for (const char c : content) {
            escaped += c == '|' ? std::string("\\|") : std::string(1, c);
        }
        return escaped;
    };
    std::string commands;
    for (const ScriptCommand& command : scriptCommands()) {
        const std::string arguments = command.arguments.empty() ? "" : " " + cell(command.arguments);
        commands += "| `" + std::string(command.name) + arguments + "` | " + cell(command.help) + " |\n";
    }
    std::string values;
    for (const ScriptValue& value : scriptValues()) {
        values += "| `" + std::string(value.path) + "` | " + std::string(value.type) + " | " +
                  std::string(value.meaning) + " |\n";
    }
    EXPECT_NE(text.str().find("|---|---|\n" + commands + "\n"), std::string::npos) << commands;
    EXPECT_NE(text.str().find("|---|---|---|\n" + values + "\n"), std::string::npos) << values;
}

} // namespace
} // namespace sandbox
