#pragma once

namespace velmor {

class LocalPlayer;

/// Whether his hotbar has the pet's egg, which TheHive gives to everybody in a hub and to nobody in a game.
[[nodiscard]] bool hasPetEgg(const LocalPlayer& player);

} // namespace velmor
