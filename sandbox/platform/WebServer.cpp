#include "sandbox/platform/WebServer.h"

#include "sandbox/platform/PlayerStatistics.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace sandbox {
namespace {

/// Longer ones are cut, and asked for nothing that there is.
constexpr std::size_t longestRequest = 16 * 1024;
/// So that nobody can hold the others up.
constexpr timeval patience{1, 0};

/// Its port; 0 if it can't be.
std::uint16_t listenOnLoopback(int socket) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const plain = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    const bool listens =
        bind(socket, plain, size) == 0 && listen(socket, SOMAXCONN) == 0 && getsockname(socket, plain, &size) == 0;
    return listens ? ntohs(address.sin_port) : 0;
}

std::string readHead(int connection) {
    std::string head;
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < longestRequest) {
        char bytes[2048];
        const ssize_t count = recv(connection, bytes, sizeof(bytes), 0);
        // A client in this process signals all threads.
        if (count == 0 || (count < 0 && errno != EINTR)) {
            return {};
        }
        head.append(bytes, count < 0 ? 0 : static_cast<std::size_t>(count));
    }
    return head;
}

void sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0 && errno != EINTR) {
            return;
        }
        bytes.remove_prefix(count < 0 ? 0 : static_cast<std::size_t>(count));
    }
}

void answer(int connection) {
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    constexpr std::string_view get = "GET ";
    const std::string head = readHead(connection);
    const bool asks = head.starts_with(get);
    const std::string body =
        asks ? playerStatistics(std::string_view(head).substr(get.size(), head.find(' ', get.size()) - get.size()))
             : "";
    sendAll(connection, std::string("HTTP/1.1 ") + (body.empty() ? "404 Not Found" : "200 OK") +
                            "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\n\r\n" + body);
}

} // namespace

WebServer::WebServer() : listening_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (const std::uint16_t port = listenOnLoopback(listening_)) {
        address_ = "http://127.0.0.1:" + std::to_string(port);
        thread_ = std::thread(&WebServer::serve, this);
    }
}

WebServer::~WebServer() {
    if (thread_.joinable()) {
        shutdown(listening_, SHUT_RDWR);
        thread_.join();
    }
    close(listening_);
}

void WebServer::serve() const {
    for (;;) {
        const int connection = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            answer(connection);
            close(connection);
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return; // shut down, or of no use any more
        }
    }
}

} // namespace sandbox
