#pragma once

#include "modules/Module.h"

namespace velmor {

/// Holds one of the movement's keys for the player, as long as it is on.
class HeldKeyModule : public Module {
public:
    void onTick(GameMode* gameMode) override;
    void onDisable() override;

protected:
    HeldKeyModule(const std::string& description, bool MoveInputComponent::*flag);

    /// The flag of the player of the moment; null without one.
    [[nodiscard]] bool* flag() const;

private:
    bool MoveInputComponent::*flag_;
};

} // namespace velmor
