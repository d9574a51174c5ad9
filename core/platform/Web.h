#pragma once

#include <filesystem>
#include <string>

namespace velmor {

/// The body of the answer, whatever its status; empty if it didn't come whole or is longer than 64 MiB. Blocks without
/// a time limit of its own, but for cancelWebRequests(). An empty address makes no request and counts as failed.
[[nodiscard]] std::string webGet(const std::string& url, const std::string& userAgent);

/// Fetches `url` into `target`; false if that failed or the server answered with an error. `target` is then as it was.
bool webDownload(const std::string& url, const std::filesystem::path& target);

/// Ends the requests that are under way, and every later one, with a failure: the library is about to leave. They
/// notice it within 20 ms, but for one whose server's name is still being looked up: that one waits for the look-up.
void cancelWebRequests();

} // namespace velmor
