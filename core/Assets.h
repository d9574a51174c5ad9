#pragma once

#include <string>

namespace velmor {

/// Makes the folders of the images and sees to it that the client's logo lies there, fetching it from the content
/// server at `base` if it doesn't. A logo that can't be fetched is simply missing. Blocks; throws as
/// ClientPaths::ensureDirectory() does.
void fetchAssets(const std::string& base);

} // namespace velmor
