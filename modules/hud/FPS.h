#pragma once

#include "ui/TextModule.h"

#include <string_view>

namespace velmor {

/// Frames of the last second.
class FPS final : public TextModule {
public:
    static constexpr std::string_view className = "FPS";

    FPS();

    [[nodiscard]] std::string_view getName() const override { return "FPS"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 65); }

private:
    void appendValue(std::string& text) const override;
};

} // namespace velmor
