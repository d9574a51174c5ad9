#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

/// Reads the words of a command from left to right. Every reader throws ScriptError for what it can't read.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) { skipBlanks(); }

    [[nodiscard]] bool atEnd() const { return rest_.empty(); }
    [[nodiscard]] std::string word();
    /// One of the words given; its place among them.
    [[nodiscard]] std::size_t choice(std::initializer_list<std::string_view> words);
    /// Finite and within both bounds.
    [[nodiscard]] double number(double minimum, double maximum);
    [[nodiscard]] int integer(int minimum, int maximum);
    /// A coordinate in blocks.
    [[nodiscard]] float coordinate() { return static_cast<float>(number(-3e7, 3e7)); }
    /// All that is left of the line, without blanks at its end.
    [[nodiscard]] std::string text();
    /// The same with them.
    [[nodiscard]] std::string typedText();
    [[nodiscard]] nlohmann::json json();
    /// NAME=VALUE ... up to the end of the line, the values in JSON or hex:BYTES; an object, whose texts need not be
    /// UTF-8 then.
    [[nodiscard]] nlohmann::json fields();
    /// Throws if something is left.
    void end() const;

private:
    void skipBlanks();

    std::string_view rest_;
};

} // namespace sandbox
