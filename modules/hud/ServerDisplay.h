#pragma once

#include "ui/TextModule.h"

#include <string_view>

namespace velmor {

/// The address of the server.
class ServerDisplay final : public TextModule {
public:
    static constexpr std::string_view className = "ServerDisplay";

    ServerDisplay();

    [[nodiscard]] std::string_view getName() const override { return "ServerDisplay"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 85); }

    bool showPort{true};

private:
    void appendValue(std::string& text) const override;

    const std::string local_;
};

} // namespace velmor
