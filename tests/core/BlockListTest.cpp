#include "core/BlockList.h"

#include "core/Log.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

/// "server:module,module,;" for each entry, or "unreadable".
std::string summary(const std::optional<BlockList>& list) {
    std::string text;
    for (const auto& [server, modules] : list.value_or(BlockList{})) {
        text += server + ":";
        for (const auto& module : modules) {
            text += module + ",";
        }
        text += ";";
    }
    return list ? text : "unreadable";
}

TEST(BlockList, AnObjectOfListsOfTextsAndNothingElse) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"two servers", R"({"a.net": ["Zoom", "zoom"], "b.net": []})", "a.net:Zoom,zoom,;b.net:;"},
        {"no servers", "{}", ""},
        {"a web page", "<html></html>", "unreadable"},
        {"cut off", R"({"a.net": ["Zoom")", "unreadable"},
        {"something behind it", R"({"a.net": ["Zoom"]} {})", "unreadable"},
        {"a list", R"(["a.net"])", "unreadable"},
        {"a text for a list", R"({"a.net": "Zoom"})", "unreadable"},
        {"a number for a name", R"({"a.net": ["Zoom", 1]})", "unreadable"},
        {"a number beyond all", R"({"a.net": [1e9999]})", "unreadable"},
        {"broken UTF-8", "{\"a\xFF\": []}", "unreadable"},
        {"half a surrogate", R"({"\ud800": []})", "unreadable"},
        {"very deep", std::string(1'000'000, '['), "unreadable"},
        {"very deep and closed", std::string(500'000, '[') + std::string(500'000, ']'), "unreadable"},
        {"too long", "{\"a.net\": []" + std::string(1024 * 1024, ' ') + "}", "unreadable"},
    };
    for (const auto& [name, text, expected] : cases) {
        EXPECT_EQ(summary(parseBlockList(text)), expected) << name;
    }
}

TEST(BlockList, WhatTheServerGivesIsReadOrLogged) {
    const test::TempFolder folder;
    startLog(folder / "logs.txt");
    const std::string path = "/blocked_modules.json";
    const test::LoopbackServer good({{path, test::Reply::ok(R"({"a.net": ["Zoom"]})")}});
    const test::LoopbackServer empty({{path, test::Reply::ok("")}});
    const test::LoopbackServer broken({{path, test::Reply::ok("{")}});

    EXPECT_EQ(summary(fetchServerBlocks(good.address())), "a.net:Zoom,;");
    EXPECT_EQ(summary(fetchServerBlocks(empty.address())), "");
    EXPECT_EQ(summary(fetchServerBlocks("")), "");
    EXPECT_EQ(test::readFile(folder / "logs.txt"), "");
    EXPECT_EQ(summary(fetchServerBlocks(broken.address())), "");
    EXPECT_NE(test::readFile(folder / "logs.txt"), "");
}

} // namespace
} // namespace velmor
