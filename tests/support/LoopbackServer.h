#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velmor::test {

/// What a LoopbackServer sends for one path.
struct Reply {
    enum class Then {
        Close,
        Hold,   ///< sends nothing more and keeps the connection until the client, or the server, goes
        Repeat, ///< sends the bytes again and again until the client goes
        Drip,   ///< the same with a rest after each byte
    };

    std::string bytes; ///< as they go over the line: status line, headers, body
    Then then = Then::Close;

    static Reply ok(std::string_view body);
};

/// A small HTTP server on 127.0.0.1 with a thread of its own; serves one connection at a time, one request each. Paths
/// that it doesn't know are answered with 404.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, Reply> replies);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Such as http://127.0.0.1:34567.
    [[nodiscard]] std::string address() const;
    /// The heads of all requests so far, in order.
    [[nodiscard]] std::vector<std::string> requests() const;
    /// Returns when that many requests have come.
    void waitForRequests(std::size_t count) const;

private:
    void serve();
    void answer(int connection);
    /// False when the server is to end.
    [[nodiscard]] bool waitReadable(int socket) const;

    std::map<std::string, Reply> replies;
    int listening;
    int stopping[2]; ///< a pipe: readable at [0] when the server is to end
    mutable std::mutex lock;
    std::vector<std::string> seen;
    std::thread thread;
};

} // namespace velmor::test
