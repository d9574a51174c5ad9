#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

/// Requests to web servers. Each blocks its thread, and fails rather than go over a limit.
///
/// Where the process names a web server (core/platform/PlatformServices.h), that one is asked in place of any other,
/// for the same path.
namespace velmor {

/// How long, and how much, a server may make its client wait for.
struct WebLimits {
    /// To look up the server's name and connect; for each server of a redirection anew.
    std::chrono::milliseconds connecting{3000};
    /// In which less than 1 KiB of the answer comes, once connected.
    std::chrono::milliseconds silence{3000};
    /// All of it, redirections included.
    std::chrono::milliseconds total{10'000};
    /// Of heads and body together.
    std::size_t bytes{16U * 1024 * 1024};
};

/// The body of the answer, whatever its status; empty if it didn't come whole. An empty address makes no request and
/// counts as failed.
[[nodiscard]] std::string webGet(const std::string& url, const std::string& userAgent, const WebLimits& limits = {});

/// Fetches `url` into `target`; false if that failed or the server answered with an error. `target` is then as it was.
bool webDownload(const std::string& url, const std::filesystem::path& target);

/// Base address of the server that the process names, such as http://127.0.0.1:8080; empty if it names none.
[[nodiscard]] std::string ownWebServer();

/// Ends the requests that are under way, and every later one, with a failure: the library is about to leave. They
/// notice it within 20 ms, whatever they wait for. A name that is being looked up then is looked up to the end by a
/// thread of libcurl's, which nobody waits for: libcurl stays in the process, as it does when a look-up takes longer
/// than connecting may.
void cancelWebRequests();

} // namespace velmor
