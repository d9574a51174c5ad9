#pragma once

#include "ui/HudModule.h"

#include <cstdint>
#include <string>

namespace velmor {

/// An element whose font the player can choose. All of it is drawn and measured with fontIndex().
class FontHudModule : public HudModule {
public:
    /// An index for ui/Text.h.
    [[nodiscard]] int fontIndex() const;

    EnumChoices font{this};

protected:
    FontHudModule(std::int32_t defaultKey, std::uint32_t category, const std::string& description);
};

} // namespace velmor
