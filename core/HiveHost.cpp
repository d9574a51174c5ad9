#include "core/HiveHost.h"

#include "core/base/Scrambled.h"

namespace velmor {

const std::string& hiveHost() {
    static const std::string host = scrambled<"geo.thehive.invalid">();
    return host;
}

} // namespace velmor
