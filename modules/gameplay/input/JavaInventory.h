#pragma once

#include "core/host/Screens.h"
#include "modules/Module.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

/// On the game's container screens, the key of a slot of the hotbar moves an item between that slot and the one that
/// the pointer was last on. A held key moves once.
class JavaInventory final : public Module {
public:
    static constexpr std::string_view className = "JavaInventory";

    JavaInventory();

    [[nodiscard]] std::string_view getName() const override { return "JavaInventory"; }
    void onEnable() override;
    void onRender(UiRenderContext* context) override;
    void onFrameEnd(UiRenderContext* context) override { onRender(context); }
    void onContainerEvent(ContainerScreenController* controller) override;

    /// The keys are those that the game has for its hotbar; otherwise 1 to 9.
    bool customBinds{true};
    /// The game shows an item on its way to an empty slot.
    bool animation{};

    // The last slot that the game told of, on its UI thread, until the player is back in play.

    std::string hoveredContainer;
    /// -1 for none.
    std::int32_t hoveredSlot{-1};

private:
    static constexpr std::int32_t hotbarSlots = 9;

    /// Whether a press begins. Notes in `keyLatch_` that it was seen, so that this is so once.
    bool begins(std::int32_t hotbarSlot, bool down);
    [[nodiscard]] bool isKeyDown(std::int32_t hotbarSlot) const;
    void exchange(ContainerScreenController& screen, const ContainerSlot& hovered, const ContainerSlot& hotbar) const;
    void carry(ContainerScreenController& screen, const ContainerSlot& from, const ContainerSlot& to) const;

    /// For each slot of the hotbar two bits, `hotbarSlots` apart: its key was pressed in the update before, or earlier.
    std::uint32_t keyLatch_{};
    const std::string playScreen_;
    const std::string hotbarContainer_;
    const std::string armorContainer_;
    std::array<std::string, hotbarSlots> actions_;
};

} // namespace velmor
