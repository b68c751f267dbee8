/*
 * Runs one HTTP transfer through a curl multi handle, a step per frame, so that the frame loop
 * goes on meanwhile. The constructor sets up a Transfer and schedules a task that calls Advance
 * until the transfer is finished. The request owns the Transfer, while the task merely watches it,
 * which is how destroying the request ends both.
 */
#include "engine/platform/http_request.h"

#include "engine/app/director.h"
#include "engine/platform/handle.h"

#include <curl/curl.h>

namespace Zel::Engine {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kSuccessClass = 2;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* destination)
{
    auto& body = *static_cast<std::string*>(destination);
    // The limit is checked before appending, and the error makes curl end the transfer, so an
    // oversized answer is reported as a failure rather than cut short.
    if (body.size() + count > HttpRequest::kMaxBodySize) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, count);
    return count;
}

} // namespace

class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, Callback callback, std::chrono::milliseconds timeout)
        : _callback(std::move(callback))
    {
        CURL* request = _request.get();
        curl_easy_setopt(request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        // Otherwise giving up waits for a name look-up that is still under way.
        curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &AppendToBody);
        curl_easy_setopt(request, CURLOPT_WRITEDATA, &_body);
        curl_multi_add_handle(_runner.get(), request);
    }

    // Members are destroyed in reverse order, the runner before the request, so the two are parted
    // here while both still exist.
    ~Transfer() { curl_multi_remove_handle(_runner.get(), _request.get()); }

    bool IsFinished() const { return _isFinished; }

    void Advance()
    {
        int running = 0;
        if (curl_multi_perform(_runner.get(), &running) == CURLM_OK && running > 0) {
            return;
        }
        _isFinished = true;
        const bool succeeded = HasSucceeded();
        // Set as finished and emptied of its callback first, the transfer already reports its end
        // when the callback asks, and cannot call it twice.
        if (const Callback callback = std::exchange(_callback, nullptr)) {
            callback(succeeded, succeeded ? _body : std::string());
        }
    }

private:
    bool HasSucceeded() const
    {
        int unread = 0;
        long status = 0;
        const CURLMsg* result = curl_multi_info_read(_runner.get(), &unread);
        curl_easy_getinfo(_request.get(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and
        // fails.
        return result && result->data.result == CURLE_OK && status / 100 == kSuccessClass;
    }

    Handle<CURL, curl_easy_cleanup> _request{curl_easy_init()};
    Handle<CURLM, curl_multi_cleanup> _runner{curl_multi_init()};
    Callback _callback;
    std::string _body;
    bool _isFinished = false;
};

HttpRequest::HttpRequest(const std::string& url, Callback callback, std::chrono::milliseconds timeout)
    : _transfer(std::make_shared<Transfer>(url, std::move(callback), timeout))
{
    static unsigned count = 0;
    // The running number gives each request a task of its own, even for equal URLs.
    const std::string key = "HttpRequest" + std::to_string(++count);
    Scheduler& scheduler = Director::Get().GetScheduler();
    scheduler.Schedule(key, Timing::EveryFrame(), [&scheduler, key, watched = std::weak_ptr(_transfer)](float) {
        // The locked pointer keeps the transfer alive through Advance, even if the callback
        // destroys the request. Once it is gone or finished, the next frame removes the task.
        if (const auto transfer = watched.lock(); transfer && !transfer->IsFinished()) {
            transfer->Advance();
        } else {
            scheduler.Unschedule(key);
        }
    });
}

bool HttpRequest::IsFinished() const
{
    return _transfer->IsFinished();
}

} // namespace Zel::Engine
