#pragma once

#include "ui/TextModule.h"

#include <string_view>

namespace velmor {

/// How full the experience bar is.
class LevelMod final : public TextModule {
public:
    static constexpr std::string_view className = "LevelMod";

    LevelMod();

    [[nodiscard]] std::string_view getName() const override { return "Level"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 135); }

private:
    void appendValue(std::string& text) const override;
    [[nodiscard]] bool showsLabel() const override;

    const std::string noLevel_;
};

} // namespace velmor
