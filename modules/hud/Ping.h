#pragma once

#include "ui/TextModule.h"

#include <string_view>

namespace velmor {

/// The last round trip to the server.
class Ping final : public TextModule {
public:
    static constexpr std::string_view className = "Ping";

    Ping();

    [[nodiscard]] std::string_view getName() const override { return "Ping"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 85); }

private:
    void appendValue(std::string& text) const override;

    const std::string local_;
    const std::string unit_;
};

} // namespace velmor
