#include "tests/core/hooks/Targets.h"

namespace velmor {

long Shape::area(long side) {
    return total += side * side;
}

} // namespace velmor
