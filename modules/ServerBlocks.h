#pragma once

namespace velmor {

/// Fetches the content server's list of the modules that servers do not want, and bars those modules there. What an
/// earlier list said stays. Blocks; without an answer nothing changes.
void refreshServerBlocks();

} // namespace velmor
