#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Zel::Engine {

// A GET request that the frame loop carries on without ever waiting for it. Destroying it cancels it.
class HttpRequest {
public:
    // Success is a whole answer with a status of 2xx; the body of a failure is empty.
    using Callback = std::function<void(bool succeeded, const std::string& body)>;

    static constexpr std::size_t kMaxBodySize = 1024 * 1024;
    static constexpr std::chrono::milliseconds kTimeout = std::chrono::seconds(15);

    // The callback comes once, on a later frame, and may destroy the request.
    HttpRequest(const std::string& url, Callback callback, std::chrono::milliseconds timeout = kTimeout);

    bool IsFinished() const;

private:
    class Transfer;

    std::shared_ptr<Transfer> _transfer;
};

} // namespace Zel::Engine
