#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// A button more than a switch: queues the player once, as HiveUtils is set, and is off again.
class Requeue final : public Module {
public:
    static constexpr std::string_view className = "Requeue";

    Requeue();

    [[nodiscard]] std::string_view getName() const override { return "Requeue"; }
    void onEnable() override;
};

} // namespace velmor
