#pragma once

#include "core/host/Screens.h"
#include "core/host/World.h"

namespace sandbox {

/// Objects of the game that add nothing to what both sides share.
class GameDimension final : public velmor::Dimension {};
class GameLevel final : public velmor::Level {};
class InventoryController final : public velmor::ContainerScreenController {};

} // namespace sandbox
