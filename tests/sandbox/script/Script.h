#pragma once

#include "sandbox/script/ScriptRunner.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sandbox {

/// A scripted game whose every character is 6 units wide.
class Script {
public:
    /// The answer of a line that has to be right.
    nlohmann::json operator()(const std::string& line) {
        auto answer = nlohmann::json::parse(runner_.execute(line));
        EXPECT_TRUE(answer["ok"]) << line << " -> " << answer;
        return answer;
    }
    /// As it was given, right or wrong.
    std::string raw(const std::string& line) { return runner_.execute(line); }
    /// One member of `query view`, after a frame.
    nlohmann::json view(const std::string& member) {
        (*this)("run 1");
        return (*this)("query view").at(member);
    }

private:
    ScriptRunner runner_{{{1280, 720}, 2, FontMode::Fixed}};
};

} // namespace sandbox
