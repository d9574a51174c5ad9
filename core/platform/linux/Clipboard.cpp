#include "core/platform/Clipboard.h"

#include "core/platform/HostServices.h"
#include "core/platform/PlatformServices.h"

namespace velmor {

void setClipboardText(std::string_view text) {
    if (const auto hostClipboard = hostServices().setClipboardText) {
        hostClipboard(text.data(), text.size());
    }
}

} // namespace velmor
