#include "core/ContentServer.h"

#include "core/base/Scrambled.h"

namespace velmor {

std::string contentServer() {
    return scrambled<VELMOR_CONTENT_SERVER>();
}

std::string contentAddress(const std::string& base, std::string_view path) {
    return base.empty() ? std::string() : base + std::string(path);
}

} // namespace velmor
