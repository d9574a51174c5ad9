#pragma once

#include "core/host/GameGui.h"

namespace sandbox {

class Gui final : public velmor::GameGui {
public:
    /// The scale that the options ask for.
    float wantedScale{2};
};

} // namespace sandbox
