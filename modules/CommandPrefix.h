#pragma once

namespace velmor {

/// The character that a chat line begins with to be a command. Stored in the config. The chat's thread and the config's
/// may be two: read and write it through core/base/Relaxed.h.
inline char commandPrefix = '.';

} // namespace velmor
