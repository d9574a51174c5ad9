#pragma once

#include "modules/Condition.h"

#include <cstdint>
#include <string>

namespace velmor {

/// One entry of a list to choose from.
struct EnumChoice {
    /// The text that the user sees.
    std::string name;
    /// The number that the module knows the entry by; also its rank in the list.
    std::uint8_t id{};
    /// Whether the entry is offered.
    Condition condition{alwaysTrue};
};

} // namespace velmor
