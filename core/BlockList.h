#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// The modules that one server does not want.
struct ServerBlock {
    /// A text that is looked for inside a server's address.
    std::string server;
    /// Names of modules as the list writes them: any case, and perhaps of modules that don't exist.
    std::vector<std::string> modules;
};
using BlockList = std::vector<ServerBlock>;

/// Reads the JSON that the content server gives: an object of arrays of strings. Nullopt if `text` is anything else.
[[nodiscard]] std::optional<BlockList> parseBlockList(std::string_view text);

/// The list of the content server at `base`; empty if there is none, and if there is one that doesn't read, which is
/// logged. Blocks.
[[nodiscard]] BlockList fetchServerBlocks(const std::string& base);

} // namespace velmor
