#pragma once

#include <string_view>

namespace velmor {

/// Puts plain text on the clipboard. Does nothing where there is none.
void setClipboardText(std::string_view text);

} // namespace velmor
