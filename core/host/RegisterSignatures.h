#pragma once

namespace velmor {

/// Fills the registry with the signature of everything in core/host/GameFunctions.h. Called once, at start-up.
void registerSignatures();

} // namespace velmor
