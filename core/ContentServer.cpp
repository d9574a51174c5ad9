#include "core/ContentServer.h"

#include "core/base/Scrambled.h"
#include "core/platform/Web.h"

namespace velmor {

std::string contentServer() {
    const std::string builtFor = scrambled<VELMOR_CONTENT_SERVER>();
    return builtFor.empty() ? ownWebServer() : builtFor;
}

std::string contentAddress(const std::string& base, std::string_view path) {
    return base.empty() ? std::string() : base + std::string(path);
}

} // namespace velmor
