#include "sandbox/script/Arguments.h"

#include "sandbox/script/ScriptError.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

nlohmann::json parse(std::string_view text) {
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        throw ScriptError("not a JSON value: " + std::string(text));
    }
    return value;
}

/// What stands behind the `=` of a field: JSON, or the bytes of a text.
nlohmann::json parseField(std::string_view text) {
    constexpr std::string_view prefix = "hex:";
    if (!text.starts_with(prefix)) {
        return parse(text);
    }
    std::string bytes;
    for (std::string_view rest = text.substr(prefix.size()); !rest.empty(); rest.remove_prefix(2)) {
        unsigned char byte = 0;
        const char* const start = rest.data();
        if (rest.size() < 2 || std::from_chars(start, start + 2, byte, 16).ptr != start + 2) {
            throw ScriptError("not bytes in hex: " + std::string(text));
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

/// Where a JSON value that begins the text ends: at the first blank outside of strings and brackets.
std::size_t valueLength(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            i += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ' ' && depth <= 0) {
            return i;
        }
    }
    return text.size();
}

} // namespace

void Arguments::skipBlanks() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t"), rest_.size()));
}

std::string Arguments::word() {
    if (atEnd()) {
        throw ScriptError("an argument is missing");
    }
    const std::size_t length = std::min(rest_.find_first_of(" \t"), rest_.size());
    std::string result(rest_.substr(0, length));
    rest_.remove_prefix(length);
    skipBlanks();
    return result;
}

std::size_t Arguments::choice(std::initializer_list<std::string_view> words) {
    const std::string given = word();
    std::size_t place = 0;
    for (const std::string_view allowed : words) {
        if (given == allowed) {
            return place;
        }
        ++place;
    }
    throw ScriptError("unknown word: " + given);
}

double Arguments::number(double minimum, double maximum) {
    const std::string given = word();
    double value = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), value);
    if (error != std::errc() || end != given.data() + given.size() || !std::isfinite(value)) {
        throw ScriptError("not a number: " + given);
    }
    if (value < minimum || value > maximum) {
        throw ScriptError("number out of range: " + given);
    }
    return value;
}

int Arguments::integer(int minimum, int maximum) {
    const double value = number(minimum, maximum);
    if (value != std::floor(value)) {
        throw ScriptError("not a whole number");
    }
    return static_cast<int>(value);
}

std::string Arguments::text() {
    std::string result = typedText();
    result.resize(result.find_last_not_of(" \t") + 1);
    return result;
}

std::string Arguments::typedText() {
    if (atEnd()) {
        throw ScriptError("a text is missing");
    }
    std::string result(rest_);
    rest_ = {};
    return result;
}

nlohmann::json Arguments::json() {
    return parse(text());
}

nlohmann::json Arguments::fields() {
    auto result = nlohmann::json::object();
    while (!atEnd()) {
        const std::size_t equals = rest_.find('=');
        const std::string name(rest_.substr(0, std::min(equals, rest_.size())));
        if (equals == std::string_view::npos || name.empty() || name.find(' ') != std::string::npos) {
            throw ScriptError("not of the form NAME=VALUE: " + std::string(rest_));
        }
        rest_.remove_prefix(equals + 1);
        const std::size_t length = valueLength(rest_);
        result[name] = parseField(rest_.substr(0, length));
        rest_.remove_prefix(length);
        skipBlanks();
    }
    return result;
}

void Arguments::end() const {
    if (!atEnd()) {
        throw ScriptError("too much: " + std::string(rest_));
    }
}

} // namespace sandbox
