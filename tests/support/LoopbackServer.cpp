#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace velmor::test {
namespace {

sockaddr_in loopback() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string pathOf(const std::string& request) {
    const auto start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

} // namespace

Reply Reply::ok(std::string_view body) {
    return {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
            std::string(body)};
}

LoopbackServer::LoopbackServer(std::map<std::string, Reply> replies)
    : replies(std::move(replies)), listening(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in any = loopback();
    if (pipe(stopping) != 0 || bind(listening, reinterpret_cast<const sockaddr*>(&any), sizeof(any)) != 0 ||
        listen(listening, 16) != 0) {
        throw std::runtime_error("no loopback server");
    }
    thread = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer() {
    close(stopping[1]);
    thread.join();
    close(stopping[0]);
    close(listening);
}

std::string LoopbackServer::address() const {
    sockaddr_in bound{};
    socklen_t size = sizeof(bound);
    getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &size);
    return "http://127.0.0.1:" + std::to_string(ntohs(bound.sin_port));
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard guard(lock);
    return seen;
}

void LoopbackServer::waitForRequests(std::size_t count) const {
    while (requests().size() < count) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool LoopbackServer::waitReadable(int socket) const {
    pollfd waited[]{{socket, POLLIN, 0}, {stopping[0], POLLIN, 0}};
    int ready = 0;
    do {
        ready = poll(waited, 2, -1);
    } while (ready < 0 && errno == EINTR); // a client in this process signals all threads
    return ready > 0 && waited[1].revents == 0;
}

void LoopbackServer::serve() {
    while (waitReadable(listening)) {
        const int connection = accept(listening, nullptr, nullptr);
        answer(connection);
        close(connection);
    }
}

void LoopbackServer::answer(int connection) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        char bytes[4096];
        const ssize_t count = waitReadable(connection) ? recv(connection, bytes, sizeof(bytes), 0) : 0;
        if (count <= 0) {
            return;
        }
        request.append(bytes, static_cast<std::size_t>(count));
    }
    {
        const std::lock_guard guard(lock);
        seen.push_back(request);
    }
    const auto known = replies.find(pathOf(request));
    const Reply reply =
        known != replies.end() ? known->second : Reply{"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnone"};
    bool connected = sendAll(connection, reply.bytes);
    while (connected && reply.then == Reply::Then::Repeat) {
        connected = sendAll(connection, reply.bytes);
    }
    for (std::size_t at = 0; connected && reply.then == Reply::Then::Drip; at = (at + 1) % reply.bytes.size()) {
        pollfd stop{stopping[0], POLLIN, 0};
        connected = poll(&stop, 1, 5) == 0 && sendAll(connection, {&reply.bytes[at], 1});
    }
    if (connected && reply.then == Reply::Then::Hold) {
        static_cast<void>(waitReadable(connection));
    }
}

} // namespace velmor::test
