#pragma once

#include "ui/TextModule.h"

#include <string_view>

namespace velmor {

/// How fast the player moves, up and down aside.
class BPS final : public TextModule {
public:
    static constexpr std::string_view className = "BPS";

    BPS();

    [[nodiscard]] std::string_view getName() const override { return "BPS"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 105); }

private:
    void appendValue(std::string& text) const override;
};

} // namespace velmor
