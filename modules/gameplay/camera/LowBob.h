#pragma once

#include "core/hooks/CodeStretch.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// Walking does not move the camera up and down.
class LowBob final : public Module {
public:
    static constexpr std::string_view className = "LowBob";

    LowBob();

    [[nodiscard]] std::string_view getName() const override { return "LowBob"; }
    ~LowBob() override { onDisable(); }
    void onEnable() override;
    void onDisable() override;

private:
    CodeWish still_;
    /// Within reach of the game's code, which reads it in place of its own amplitude. Null while it isn't needed.
    float* noAmplitude_{};
};

} // namespace velmor
