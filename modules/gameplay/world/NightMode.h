#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// The sky of a night, at any time.
class NightMode final : public Module {
public:
    static constexpr std::string_view className = "NightMode";

    NightMode();

    [[nodiscard]] std::string_view getName() const override { return "NightMode"; }
    void onEnable() override;
};

} // namespace velmor
