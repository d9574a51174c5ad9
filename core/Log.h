#pragma once

#include <string>
#include <string_view>

namespace velmor {

// The client's log: one line a message, each on the disk before the call returns. Any thread. Where there is no log
// (not started, stopped, no file, disk full) a line is dropped in silence.

/// Opens `file` and empties it. The folder has to exist.
void startLog(const std::string& file);
/// Closes the file. To be called before the library leaves.
void stopLog();

void logLine(std::string_view text);

} // namespace velmor
