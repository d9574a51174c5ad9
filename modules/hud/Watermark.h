#pragma once

#include "ui/FontHudModule.h"

#include <string>
#include <string_view>

namespace velmor {

/// The client's name, in a colour that goes round by the clock and a box that looks like the menu.
class Watermark final : public FontHudModule {
public:
    static constexpr std::string_view className = "Watermark";

    Watermark();

    [[nodiscard]] std::string_view getName() const override { return "Watermark"; }
    void setDefaultPosition() override;
    void render() override;
    [[nodiscard]] Vec2 getSize() const override;

    float size{1.5F};

private:
    const std::string text_;
};

} // namespace velmor
