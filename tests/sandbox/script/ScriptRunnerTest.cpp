#include "tests/sandbox/script/Script.h"

#include "sandbox/script/Values.h"

#include <fstream>
#include <sstream>

namespace sandbox {
namespace {

TEST(ScriptRunner, AWrongLineAnswersAnErrorAndChangesNothing) {
    Script script;
    script("world enter");
    script("run 3");
    script("query input");
    const auto everything = [&] {
        std::string state;
        for (const char* const subject :
             {"frame", "view", "input", "chat", "sent", "controls", "textures", "code", "clipboard"}) {
            state += script.raw(std::string("query ") + subject) + "\n";
        }
        for (const ScriptValue& value : scriptValues()) {
            state += script.raw("get " + std::string(value.path)) + "\n";
        }
        return state + script.raw("get options.49");
    };
    const std::string before = everything();
    // A command, and what may not stand behind it.
    const std::pair<const char*, const char*> wrong[] = {
        {"fly", ""},
        {"run", "|0|-1|1.5|1 0|1 nan|1 inf|1 16 7|99999999999|3x"},
        {"key", "0 tap|256 tap|65|65 press|65 tap tap"},
        {"mouse", "10|-1 10|10 1e9|click 0|click 4|turn 1"},
        {"wheel", "sideways"},
        {"pad", "button 14 tap|trigger 0 1.5|stick 2 0 0|stick 0 0"},
        {"chat", ""},
        {"chatbox", "hello"},
        {"complete", ""},
        {"world", "|enter now"},
        {"dimension", "3"},
        {"screen", "hud_screen|nothing"},
        {"packet", R"(0|16|126|9 message|9 message=5|9 massage="hi"|9 message="hi)"},
        {"packet", "9 message=hex:4|9 message=hex:4G|9 message=hex|9 type=hex:FF|9 \xFF=1"},
        {"packet 25", "position=[1,2]|position=5|position=[1,2,true]|position=[1,2,1e39]|event=1.5"},
        {"packet 21", "position=[1.5,2,3]|position=[1,2,3e9]|position={}|event=1"},
        {"set",
         R"(player.height 2|player.hurtTime 1.5|player.hurtTime "7"|level.time|game.version [1,2,3]|input.mode 3)"},
        {"set player.position", "[1,2]|[1,2,1e999]|[1,2,1e39]"},
        {"set player.effectRecords",
         R"({"id":1}|[1]|[{"id":1,"size":2}]|[{"id":2147483648}]|[{"id":1.5}]|[{"id":"1"}])"},
        {"set game.packs", R"("x"|["x"]|[{"name":1}]|[{"names":"x"}])"},
        {"set", "options.49 true|options.49 1e39|options.1000 1|options. 1|options.49.width 1|options.38.locked "
                "1|actors.1.onGround true|actors.99.onGround true|window.size [0,0]"},
        {"get", "|nothing"},
        {"spawn", "|zombie 1 2|zombie 1 2 3 size=4|zombie 1 2 3 hurtTime=true|zombie 1 2 3 abilities=[6]|player 1 2 3 "
                  "abilities=[32]|zombie 1 2 3 width=-1|"
                  "zombie 1 2 3 effects=14|zombie 1 2 3 yaw=hex:FF"},
        {"give", "41 stone|0 stone count=65"},
        {"aim", "block 1 2 3 6|actor 99"},
        {"attack", "99"},
        {"sound", "event x 1 2 3|at name 1 2|event 1 1 2 3 loud|level 1 1 2 3 global 1|at name 1 2 3 global"},
        {"query", "|everything"},
        {"shot", "|/proc/nowhere/a.png"},
        {"client", "wait|/nowhere/libnothing.so"},
        {"quit", "now"},
    };
    for (const auto& [command, endings] : wrong) {
        std::istringstream list(endings);
        std::string ending;
        do {
            std::getline(list, ending, '|');
            const std::string line = ending.empty() ? command : command + (' ' + ending);
            const auto answer = nlohmann::json::parse(script.raw(line));
            EXPECT_FALSE(answer["ok"]) << line;
            EXPECT_NE(answer.value("error", ""), "") << line;
            EXPECT_EQ(everything(), before) << line;
        } while (list.good());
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
