#include "core/BlockList.h"

#include "core/ContentServer.h"
#include "core/Log.h"
#include "core/SystemHelpers.h"
#include "core/base/Scrambled.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace velmor {
namespace {

using nlohmann::json;

/// The values of a long hostile text would take up dozens of times its length.
constexpr std::size_t longestListBytes = 1024U * 1024;

bool isListOfTexts(const json& value) {
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const json& name) { return name.is_string(); });
}

} // namespace

std::optional<BlockList> parseBlockList(std::string_view text) {
    if (text.size() > longestListBytes) {
        return std::nullopt;
    }
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    BlockList list;
    for (const auto& [server, modules] : document.items()) {
        if (!isListOfTexts(modules)) {
            return std::nullopt;
        }
        list.push_back({server, modules.get<std::vector<std::string>>()});
    }
    return list;
}

BlockList fetchServerBlocks(const std::string& base) {
    const std::string answer = httpGet(contentAddress(base, scrambled<"/blocked_modules.json">()));
    if (answer.empty()) {
        return {};
    }
    auto list = parseBlockList(answer);
    if (!list) {
        logLine(scrambled<"The list of modules that servers block could not be read. The known blocks stay.">());
    }
    return std::move(list).value_or(BlockList{});
}

} // namespace velmor
