#pragma once

#include "core/hooks/CodeStretch.h"
#include "modules/Module.h"

#include <atomic>
#include <string_view>

namespace velmor {

/// Keeps parts out of the picture.
class NoRender final : public Module {
public:
    static constexpr std::string_view className = "NoRender";

    NoRender();

    [[nodiscard]] std::string_view getName() const override { return "NoRender"; }
    void onDisable() override;
    void onRenderWorld() override;
    void onPacketReceive(Packet* packet, bool* cancel) override;

    bool blockEntities{};
    bool entities{};
    bool hud{};
    bool particles{};
    bool sky{};
    bool weather{};
    bool portalOverlay{};
    bool blockOverlay{};
    bool fire{};
    bool lightning{};
    bool fog{};

private:
    CodeWish noBlockOverlay_;
    CodeWish noFire_;
    /// The game's options were changed, and are to be put back.
    std::atomic<bool> changedOptions_{};
};

} // namespace velmor
