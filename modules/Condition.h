#pragma once

#include <functional>

namespace velmor {

/// Whether something is offered to the user at this moment. Asked once a frame, so it does no more than read fields.
using Condition = std::function<bool()>;

inline bool alwaysTrue() {
    return true;
}
inline bool alwaysFalse() {
    return false;
}

} // namespace velmor
