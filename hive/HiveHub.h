#pragma once

namespace velmor {

class LocalPlayer;

/// Whether the player stands in a hub of TheHive's: the server gives him a pet's egg there, and nowhere else.
[[nodiscard]] bool isInHiveHub(const LocalPlayer& player);

} // namespace velmor
