#include "engine/platform/files.h"
#include "engine/platform/http_request.h"
#include "tests/common/loopback_server.h"
#include "tests/common/temporary_directory.h"
#include "tests/stage/stage.h"

#include <gtest/gtest.h>

#include <thread>

#include <sys/stat.h>

namespace Zel::Engine {
namespace {

using namespace std::chrono_literals;
using Server = Testing::LoopbackServer;

class Network : public testing::Test {
protected:
    template <class Condition>
    void RunUntil(Condition isDone)
    {
        // The 1 ms sleeps bound the wait at 20 seconds or more. Running out is not reported here,
        // so callers must check the outcome themselves.
        for (int tries = 0; tries < 20'000 && !isDone(); ++tries) {
            stage.RunFrames();
            std::this_thread::sleep_for(1ms);
        }
    }

    // The body, or "failed". The callback destroys its request.
    std::string Fetch(const std::string& url, std::chrono::milliseconds timeout = HttpRequest::kTimeout)
    {
        // Stays if the callback never runs, which tells a hang from a reported failure.
        std::string result = "no answer";
        std::optional<HttpRequest> request;
        const auto onAnswer = [&](bool succeeded, const std::string& body) {
            request.reset();
            // A failure that came with a body would read "failedyes", so expecting plain "failed"
            // also checks that the body is withheld.
            result = succeeded ? body : "failed" + body;
        };
        request.emplace(url, onAnswer, timeout);
        RunUntil([&] { return !request; });
        return result;
    }

    Testing::Stage stage;
};

TEST_F(Network, OnlyAWholeAnswerOfModestSizeWithAGoodStatusSucceeds)
{
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nyes", "yes"},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nyes", "failed"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 30\r\n\r\nyes", "failed"},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(HttpRequest::kMaxBodySize + 1, 'y'), "failed"},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", "failed"},
        {"nonsense", "failed"},
    };
    for (const auto& [answer, expected] : cases) {
        // The temporary server lives until the end of the full expression, so it outlasts the
        // fetch.
        EXPECT_EQ(Fetch(Server(answer).GetAddress()), expected) << answer.substr(0, 40);
    }
}

TEST_F(Network, ARequestThatGetsNowhereFails)
{
    EXPECT_EQ(Fetch(Server(Server::KeepSilent).GetAddress(), 50ms), "failed");
    // This server dies at the end of the statement, leaving an address where nobody listens.
    const std::string closedPort = Server(Server::KeepSilent).GetAddress();
    for (const std::string& url : {closedPort, std::string(), std::string("file:///etc/passwd")}) {
        EXPECT_EQ(Fetch(url), "failed") << url;
    }
}

TEST_F(Network, ADestroyedRequestNeverCallsBack)
{
    const Server server(Server::KeepSilent);
    std::optional<HttpRequest> request(std::in_place, server.GetAddress(),
                                       [](bool, const std::string&) { ADD_FAILURE(); });
    stage.RunFrames(3);
    request.reset();
    stage.RunFrames();
    // An empty scheduler shows that the pending request left no task behind.
    EXPECT_TRUE(stage.GetDirector().GetScheduler().IsEmpty());
}

TEST_F(Network, ALinkReachesTheOpenerAsOneUntouchedArgument)
{
    const Testing::TemporaryDirectory folder;
    folder.Write("xdg-open", "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > \"$0.heard\"\n");
    // The search through PATH passes over a file without execute permission.
    chmod(folder.GetPath("xdg-open").c_str(), S_IRWXU);
    const std::string searchPath = getenv("PATH");
    // With the folder as the whole PATH, the desktop's real opener cannot be started.
    setenv("PATH", folder.GetPath().c_str(), true);

    DesktopBrowser browser;
    EXPECT_FALSE(browser.OpenUrl("--help"));
    EXPECT_FALSE(browser.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(browser.OpenUrl("mailto:a@example.org?subject=$(id); 'x' & y"));
    setenv("PATH", searchPath.c_str(), true);

    const auto heard = [&] { return Files::ReadFile(folder.GetPath("xdg-open.heard")).value_or(""); };
    // The script runs as a process of its own, so its note has to be awaited.
    RunUntil([&] { return !heard().empty(); });
    EXPECT_EQ(heard(), "1|mailto:a@example.org?subject=$(id); 'x' & y");
}

} // namespace
} // namespace Zel::Engine
