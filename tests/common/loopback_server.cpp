/*
 * Serves canned or computed answers over real sockets. The constructor binds a port and starts a
 * listener thread, which gives each accepted caller a thread that reads one request and runs the
 * handler. Closing runs the other way: the destructor wakes the listener, whose threads are then
 * told to stop and joined.
 */
#include "tests/common/loopback_server.h"

#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <unistd.h>

namespace Zel::Testing {

using namespace std::chrono_literals;

// Never blocks in send, so a caller that stops reading cannot hold up closing. MSG_NOSIGNAL turns
// a hang-up into an error instead of a fatal SIGPIPE.
bool LoopbackServer::Call::Send(std::string_view bytes) const
{
    while (!bytes.empty() && !closing.stop_requested()) {
        if (const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); sent >= 0) {
            bytes.remove_prefix(sent);
        } else if (errno == EAGAIN) {
            std::this_thread::sleep_for(1ms);
        } else {
            return false;
        }
    }
    return !closing.stop_requested();
}

LoopbackServer::LoopbackServer(Handler handler) : _socket(socket(AF_INET, SOCK_STREAM, 0))
{
    // Keeps HTTP clients that honour this variable from sending loopback requests to a proxy.
    setenv("no_proxy", "127.0.0.1", true);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // No port is set, so the kernel picks a free one, and getsockname then writes it into the
    // address.
    if (bind(_socket, generic, length) || listen(_socket, SOMAXCONN) || getsockname(_socket, generic, &length)) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    _address = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    _listener = std::jthread([this, handler = std::move(handler)] { Listen(handler); });
}

LoopbackServer::LoopbackServer(std::string answer)
    : LoopbackServer([answer = std::move(answer)](const Call& call) { call.Send(answer); })
{
}

LoopbackServer::~LoopbackServer()
{
    // Shutdown makes the blocked accept fail, which ends the loop. The socket is closed only after
    // the join, so its number cannot be reused while the listener still needs it.
    shutdown(_socket, SHUT_RDWR);
    _listener.join();
    close(_socket);
}

void LoopbackServer::KeepSilent(const Call& call)
{
    while (!call.closing.stop_requested()) {
        std::this_thread::sleep_for(1ms);
    }
}

void LoopbackServer::Listen(const Handler& handler) const
{
    // When this goes, each jthread requests a stop and joins, so the handler they refer to
    // outlives them.
    std::vector<std::jthread> calls;
    for (int caller = 0; (caller = accept(_socket, nullptr, nullptr)) >= 0;) {
        calls.emplace_back([&handler, caller](std::stop_token closing) {
            // A caller that sends nothing must not keep the server from closing.
            const timeval patience{.tv_sec = 5};
            setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            char request[4096];
            // One read of at most 4096 bytes is taken as the request.
            if (const ssize_t size = recv(caller, request, sizeof request, 0); size > 0) {
                handler({std::string(request, size), caller, closing});
            }
            close(caller);
        });
    }
}

} // namespace Zel::Testing
