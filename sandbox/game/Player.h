#pragma once

#include "core/host/Actor.h"
#include "core/host/Components.h"
#include "core/host/Items.h"
#include "sandbox/game/EffectSlots.h"

#include <array>
#include <vector>

namespace sandbox {

/// Keys of the three flags of the movement, as they were last seen.
struct HeldKeys {
    bool jump{};
    bool sneak{};
    bool sprint{};
};

/// The user's own actor. Its table of virtual functions is a symbol that the game's entries name.
class Player final : public velmor::LocalPlayer {
public:
    Player();

    velmor::PlayerInventory carried;
    velmor::ItemStack offHand;
    velmor::ArmorContainer armor;
    std::int32_t gameType{velmor::gameType::survival};
    /// By attribute id.
    std::array<velmor::Attribute, 16> attributes{};
    EffectSlots effects{};
    /// The same effects, one after the other, with whatever else a server may send as one. Set by setEffects().
    std::vector<velmor::Effect> effectRecords;
    bool onFire{};
    bool inPortal{};
    /// The block that the head is in; 0 for air.
    std::uint16_t headBlock{};
    /// What the movement goes by; never null while the player is in a world.
    velmor::MoveInputComponent* moveInput{};
    HeldKeys heldKeys;
    /// Blocks walked, for the bob and the steps.
    float walked{};
    /// Of the swing of the hand; 0 at rest.
    std::int32_t swingTicksLeft{};

    [[nodiscard]] velmor::ItemStack& heldItem() {
        return carried.slots[static_cast<std::size_t>(carried.selectedSlot)];
    }
    /// By a number from 0 to `lastSlot`: inventory, off hand, armour from head to feet.
    [[nodiscard]] velmor::ItemStack& slot(std::int32_t number);
    static constexpr std::int32_t lastSlot = 40;
    /// Of two records with one id the later one is in the slot.
    void setEffects(std::vector<velmor::Effect> records);
    /// `slot` is one of the nine of the hotbar.
    void select(std::int32_t slot);
    void swing();
    /// How far the swing has got, from 0 to 1; 0 at rest.
    [[nodiscard]] float swingProgress(float partialTick) const;
    [[nodiscard]] bool isDead() const { return attributes[velmor::attributeId::health].current <= 0; }

    void onPlayerEvent() override;
    bool attack(velmor::Actor* target, const std::int32_t* flags) override;
    void update(void* context) override;

private:
    class Action final : public velmor::GameMode {};

    [[nodiscard]] velmor::Vec2 wantedVelocity() const;
    void moveSideways(velmor::Vec2 velocity);
    void fall();
    [[nodiscard]] bool fits(velmor::Vec3 eyes) const;
    [[nodiscard]] bool isInFluid() const;

    Action action_;
};

} // namespace sandbox
