#pragma once

#include "modules/Module.h"

#include <string>
#include <string_view>

namespace velmor {

/// Writes down what the chat shows.
class MessageLogger final : public Module {
public:
    static constexpr std::string_view className = "MessageLogger";

    MessageLogger();

    [[nodiscard]] std::string_view getName() const override { return "MessageLogger"; }

    /// Puts the text at the end of the file, with the end of a line. One that can't be written is lost.
    void log(const std::string& text) const;

private:
    const std::string file_;
};

} // namespace velmor
