#pragma once

#include "modules/EnumChoice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

class Module;

/// The list behind a setting of the kind Enum, and which of its entries is chosen. A member of the module that declares
/// the setting; filled in the module's constructor and not changed after that, but for the choice.
class EnumChoices {
public:
    explicit EnumChoices(Module* owner) : owner(owner) {}

    /// Puts an entry in its place by id. An id that is already there changes nothing.
    EnumChoices& add(const std::string& name, std::uint8_t id, Condition condition = alwaysTrue);

    /// The chosen entry; one without a name and with id 0 while nothing valid is chosen.
    [[nodiscard]] const EnumChoice& current() const;

    Module* owner;
    /// By id, ascending.
    std::vector<EnumChoice> entries;
    /// A position in `entries`, not an id; -1 until the setting is declared.
    std::int32_t currentIndex{-1};
};

} // namespace velmor
