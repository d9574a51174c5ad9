#pragma once

#include <functional>

namespace velmor {

/// Runs `task` on the game's UI thread, or on the calling one where the process has no dispatcher, and returns when it
/// has ended. False if it didn't run: the game takes no more work, since it ends.
bool runOnUiThread(const std::function<void()>& task);

} // namespace velmor
