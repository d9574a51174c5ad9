#pragma once

#include "core/host/Components.h"

#include <array>

namespace sandbox {

/// The effects on an actor, by effect id.
using EffectSlots = std::array<velmor::Effect, velmor::EffectsComponent::lastId + 1>;

} // namespace sandbox
