#pragma once

#include "core/host/Geometry.h"

#include <cstdint>

namespace velmor {

/// What becomes of the look input on its way to the game: less of it while a zoom asks for that, and spread over the
/// calls that follow while one of the modules wants it smooth. On the thread that turns the view.
class LookSmoothing {
public:
    /// What to hand on in place of `delta`, at a time of steadyMillis().
    [[nodiscard]] Vec2 next(Vec2 delta, std::int64_t now);

private:
    /// What came in and was not handed on yet.
    Vec2 pending_;
    std::int64_t lastCall_{};
};

} // namespace velmor
