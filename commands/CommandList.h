#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmor {

class Command;

/// All commands of one run of the client. Filled by one thread, and not changed after that.
class CommandList {
public:
    void add(std::int32_t id, std::shared_ptr<Command> command);

    /// By a word in lower case, which is compared as a whole with the aliases. Null if it calls none.
    [[nodiscard]] Command* find(const std::string& word) const;

    std::map<std::int32_t, std::shared_ptr<Command>> commands;
    /// By name in byte order.
    std::vector<std::shared_ptr<Command>> sorted;
};

} // namespace velmor
