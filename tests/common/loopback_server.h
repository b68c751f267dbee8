#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace Zel::Testing {

// A real server on the loopback interface, which serves each caller on a thread of its own.
class LoopbackServer {
public:
    // One caller, who has sent a request.
    struct Call {
        // False once the caller has hung up or the server is closing.
        bool Send(std::string_view bytes) const;

        std::string request;
        int socket;
        std::stop_token closing;
    };

    // The connection is closed when it returns.
    using Handler = std::function<void(const Call&)>;

    explicit LoopbackServer(Handler handler);
    // Gives everyone these bytes.
    explicit LoopbackServer(std::string answer);
    ~LoopbackServer();

    // A handler that never answers.
    static void KeepSilent(const Call& call);

    // Scheme, host and port.
    const std::string& GetAddress() const { return _address; }

private:
    void Listen(const Handler& handler) const;

    int _socket;
    std::string _address;
    std::jthread _listener;
};

} // namespace Zel::Testing
