#pragma once

#include "core/platform/Package.h"
#include "core/platform/Web.h"

#include <string>
#include <string_view>

namespace velmor {

/// The body of the answer, whatever its status; empty if there is none. Blocks, see core/platform/Web.h.
[[nodiscard]] std::string httpGet(const std::string& url, const WebLimits& limits = {});

void copyToClipboard(std::string_view text);

/// The version that the game shows to its players, such as 1.21.44; "unknown" where the process tells none.
[[nodiscard]] const std::string& gameVersionString();
/// `version` as players know it: the last two digits of the build, which count its patches, are left out.
[[nodiscard]] std::string playerVersion(const PackageVersion& version);

/// The game is 1.`minor`, with a build number in the thousands of `buildThousands`: (21, 4) is any 1.21.4000 to
/// 1.21.4999.
[[nodiscard]] bool isGameVersion(int minor, int buildThousands);
[[nodiscard]] bool isVersion(const PackageVersion& version, int minor, int buildThousands);

} // namespace velmor
