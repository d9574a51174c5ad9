#pragma once

#include <string>
#include <thread>

namespace sandbox {

/// The web as far as it is played here: a server on the loopback address, at a port that the system chooses. It knows
/// playerStatistics(); every other path is answered with 404 and nothing. One request at a time, on a thread of its
/// own.
class WebServer {
public:
    WebServer();
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    /// Such as http://127.0.0.1:34567; empty if the system has no such thing.
    [[nodiscard]] const std::string& address() const { return address_; }

private:
    void serve() const;

    int listening_;
    std::string address_;
    std::thread thread_;
};

} // namespace sandbox
