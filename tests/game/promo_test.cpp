/*
 * Checks the promo picture on the title screen against a local HTTP server whose answers each test
 * scripts. Serve starts the server and puts its address into the environment, so it has to come
 * before Launch. The server's handler counts requests and answers, and RunUntil runs game frames
 * until a count is reached, which ties the two clocks together.
 */
#include "tests/common/environment_variable.h"
#include "tests/common/loopback_server.h"
#include "tests/game/game_test.h"

#include <atomic>

namespace Zel::Testing {
namespace {

using namespace std::chrono_literals;
using Call = LoopbackServer::Call;

constexpr auto kPicture = "StartScene/Promo/Image";
const std::string kMarker = "BrindlefoxShowNewSeasonPromo";

std::string Answer(const std::string& body, const std::string& status = "200 OK")
{
    // The length is that of the body in bytes, so an empty body is still a complete answer.
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class Promo : public GameTest {
protected:
    Promo() { WriteSave(QuietGame()); }

    void Serve(LoopbackServer::Handler answer)
    {
        // The old server goes before the counters are zeroed, so that its calls are not counted
        // for the new one.
        _address.reset();
        _server.reset();
        _requests = _answers = 0;
        _server.emplace([this, answer](const Call& call) {
            EXPECT_THAT(call.request, testing::StartsWith("GET /ads/Brindlefox.php HTTP/"));
            // Counted before the handler runs, so a handler that reads the counter sees 1 during
            // the first request. Answers are counted after it returns, which for an endless
            // handler means when the connection ends.
            ++_requests;
            answer(call);
            ++_answers;
        });
        _address.emplace("BRINDLEFOX_PROMO_SERVER", _server->GetAddress());
    }

    // The server lives in real time, and the game does not: frames run only as far as the exchange needs them.
    void RunUntil(const std::atomic<int>& count, int wanted)
    {
        // The pauses alone bound the wait at about 20 seconds.
        for (int tries = 0; tries < 1000 && count < wanted; ++tries) {
            _game->RunFrames();
            std::this_thread::sleep_for(20ms);
        }
        // An overshoot fails as well, so one request too many is caught. The frames after it let
        // the game take in what has arrived.
        ASSERT_EQ(count, wanted);
        _game->RunFrames(5);
    }

    void WaitForTitle() { ASSERT_TRUE(WaitFor("StartScene/Button")); }

    // Members are destroyed in reverse order, so the server goes before the counters and the flag
    // that its handlers use.
    std::atomic<int> _requests = 0;
    std::atomic<int> _answers = 0;
    std::atomic<bool> _mayAnswer = false;
    std::optional<LoopbackServer> _server;
    std::optional<EnvironmentVariable> _address;
};

TEST_F(Promo, OnlyTheExactMarkerPutsItOnTheTitle)
{
    // The rows after the first differ by a newline, a space, the letter case or the whole text.
    for (const std::string& body :
         {kMarker, kMarker + "\n", " " + kMarker, std::string("brindlefoxshownewseasonpromo"), std::string()}) {
        SCOPED_TRACE(body);
        Serve([&](const Call& call) { call.Send(Answer(body)); });
        Launch();
        RunUntil(_answers, 1);
        WaitForTitle();
        EXPECT_EQ(_game->Find(kPicture).has_value(), body == kMarker);
        _game->Wait(1);
        EXPECT_EQ(_requests, 1) << "a known answer is not asked for again";
        Quit();
    }
}

TEST_F(Promo, TheTitleAsksAgainAfterAFailure)
{
    // The failed answer carries the right marker too, which shows that the status decides and not
    // the body alone.
    Serve([this](const Call& call) { call.Send(Answer(kMarker, _requests == 1 ? "503 Busy" : "200 OK")); });
    Launch();
    RunUntil(_answers, 1);
    WaitForTitle();
    RunUntil(_answers, 2);
    EXPECT_TRUE(WaitFor(kPicture));
}

TEST_F(Promo, ALateAnswerShowsItWhileTheTitleLastsAndIsHarmlessAfter)
{
    for (const bool hasLeftTitle : {false, true}) {
        // The previous pass left the flag set, so it must be cleared before the new server can
        // receive a request.
        _mayAnswer = false;
        Serve([this](const Call& call) {
            // Watching for the closing signal lets the server shut down even if the test fails
            // before it allows an answer.
            while (!_mayAnswer && !call.closing.stop_requested()) {
                std::this_thread::sleep_for(1ms);
            }
            call.Send(Answer(kMarker));
        });
        Launch();
        WaitForTitle();
        // One request from the launch and one from the title are now both open, and both are
        // released together below.
        RunUntil(_requests, 2);
        EXPECT_FALSE(_game->Find(kPicture));
        if (hasLeftTitle) {
            TapWhenReady("StartScene/Button");
            ASSERT_TRUE(WaitUntilGone("StartScene"));
            _game->Wait(1);
        }

        _mayAnswer = true;
        RunUntil(_answers, 2);
        EXPECT_EQ(_game->Find(kPicture).has_value(), !hasLeftTitle);
        Quit();
    }
}

// Each of these servers goes on until it is closed, so a game that waited for one would not get to its next line.
TEST_F(Promo, AServerThatNeverFinishesHoldsUpNeitherTheGameNorItsExit)
{
    const auto endlessly = [](std::string piece, std::chrono::milliseconds pause) {
        return [=](const Call& call) {
            // The header gives no length, so the body lasts until the connection closes. The
            // marker goes out first, and pieces follow until Send fails.
            for (call.Send("HTTP/1.1 200 OK\r\n\r\n" + kMarker); call.Send(piece);) {
                std::this_thread::sleep_for(pause);
            }
        };
    };
    const LoopbackServer::Handler servers[] = {LoopbackServer::KeepSilent, endlessly("x", 10ms),
                                               endlessly(std::string(65536, 'x'), 0ms)};
    for (const auto& server : servers) {
        Serve(server);
        Launch();
        WaitForTitle();
        RunUntil(_requests, 2);
        // The marker has arrived from two of these servers, but an unfinished body must not count
        // as an answer.
        EXPECT_FALSE(_game->Find(kPicture));
        TapWhenReady("StartScene/Button");
        EXPECT_TRUE(WaitFor("Scene/TopBar"));
        Quit();
    }
}

TEST_F(Promo, ADeadServerMeansNoPromo)
{
    Serve(LoopbackServer::KeepSilent);
    // Closes the server but keeps its address in the environment, so the game tries to reach a
    // port where this server no longer listens.
    _server.reset();
    Launch();
    WaitForTitle();
    _game->Wait(2);
    EXPECT_FALSE(_game->Find(kPicture));
}

} // namespace
} // namespace Zel::Testing
