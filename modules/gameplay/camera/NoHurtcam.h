#pragma once

#include "core/hooks/CodeStretch.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// A hit does not lean the camera over.
class NoHurtcam final : public Module {
public:
    static constexpr std::string_view className = "NoHurtcam";

    NoHurtcam();

    [[nodiscard]] std::string_view getName() const override { return "NoHurtcam"; }
    void onEnable() override;
    void onDisable() override { upright_.set(false); }

private:
    CodeWish upright_;
};

} // namespace velmor
