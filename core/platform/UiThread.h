#pragma once

#include <functional>

namespace velmor {

/// Runs `task` on the game's UI thread and returns when it has ended. Where the process has no dispatcher, or one that
/// no longer takes work, the task runs on the calling thread.
void runOnUiThread(const std::function<void()>& task);

} // namespace velmor
