#pragma once

#include "ui/TextModule.h"

#include <string_view>

namespace velmor {

/// Where the player stands.
class Coordinates final : public TextModule {
public:
    static constexpr std::string_view className = "Coordinates";

    Coordinates();

    [[nodiscard]] std::string_view getName() const override { return "Coordinates"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 145); }

    EnumChoices separator{this};

private:
    void appendValue(std::string& text) const override;
};

} // namespace velmor
