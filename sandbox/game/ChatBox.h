#pragma once

#include "core/host/Screens.h"

namespace sandbox {

/// The box of the chat screen, with the list of suggestions under it.
class ChatBox final : public velmor::ChatScreen {
public:
    velmor::ChatSuggestions suggestions;
};

} // namespace sandbox
