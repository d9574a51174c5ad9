#pragma once

#include "commands/Command.h"
#include "hive/DodgeList.h"

#include <string_view>

namespace velmor {

/// Keeps the list of players whom the user would rather not meet.
class DodgeCommand final : public Command {
public:
    static constexpr std::string_view className = "DodgeCommand";

    DodgeCommand();

    bool execute(const Arguments& args) override;

private:
    static bool add(const std::string& player);
    static bool remove(const std::string& player);
    static void list();
    static void tell(DodgeChange change, const std::string& done, const std::string& notNeeded);
};

} // namespace velmor
