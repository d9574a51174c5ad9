#pragma once

#include "ui/TextModule.h"

#include <string_view>

namespace velmor {

/// Clicks of the last second, left and right. One that another module held back doesn't count.
class CPS final : public TextModule {
public:
    static constexpr std::string_view className = "CPS";

    CPS();

    [[nodiscard]] std::string_view getName() const override { return "CPS"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 75); }

    bool showRight{true};
    EnumChoices separator{this};

private:
    void appendValue(std::string& text) const override;
};

} // namespace velmor
