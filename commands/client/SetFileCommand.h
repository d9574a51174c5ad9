#pragma once

#include "commands/Command.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// A command that chooses the file of a FileModule: the user names it, in a folder where it has to lie.
class SetFileCommand : public Command {
public:
    bool execute(const Arguments& args) override;
    [[nodiscard]] std::vector<std::string> getCompletions(const Arguments& args) const override;

    /// What the members of the family differ in. Every text but `notFound` takes a colour first; then comes the name.
    struct Family {
        /// The id of the module.
        std::int32_t module;
        std::filesystem::path (*folder)();
        /// How the names of such files end.
        std::span<const std::string_view> endings;
        std::string wrongFormat;
        std::string notFound;
        std::string success;
        std::string notEnabled;
    };

protected:
    SetFileCommand(std::string name, std::string description, std::string usage, Family family);

private:
    const Family family_;
};

} // namespace velmor
