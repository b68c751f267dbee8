/*
 * Plays whole runs of Engine::Run with SDL's dummy drivers and a small scripted game. Play builds
 * the command line, captures stderr and returns the exit code, while the game notes clicks and
 * background changes in a log that belongs to the fixture. The script runs inside the main loop,
 * where it pushes SDL events or raises a signal. A script has to end in a signal or an exception,
 * because nothing else here stops the loop.
 */
#include "engine/app/run.h"

#include "engine/platform/files.h"
#include "engine/widgets/widget.h"
#include "tests/common/temporary_directory.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Zel::Engine {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Log = std::vector<std::string>;

void PushWindowEvent(SDL_WindowEventID what)
{
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

// Coordinates are window pixels counted from the top left. A click takes both the press and the
// release.
void PushClick(int x, int y)
{
    for (const bool isPress : {true, false}) {
        SDL_Event event{.button = {.type = isPress ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                   .button = SDL_BUTTON_LEFT,
                                   .state = isPress,
                                   .x = x,
                                   .y = y}};
        SDL_PushEvent(&event);
    }
}

// A game of one button in its bottom left quarter. It runs a script in its first frame.
class ScriptedGame final : public ILaunchEntry {
public:
    // The log is held by reference and must outlive the game, which Run takes over.
    ScriptedGame(Log& log, std::function<void()> script) : _log(log), _script(std::move(script)) {}

    ViewAttributes GetViewAttributes() const override { return {"Test"}; }
    void DidEnterBackground() override { _log.push_back("background"); }
    void WillEnterForeground() override { _log.push_back("foreground"); }

    bool DidFinishLaunching() override
    {
        // In a window of 100 by 100 pixels, a design width of 200 makes one pixel two points, so
        // the button covers the 50 by 50 pixels at the bottom left.
        Director::Get().SetDesignWidth(200);
        auto* button = create<Widget>();
        button->SetSize({100, 100});
        button->SetTouchEnabled(true);
        button->SetClickCallback([this] { _log.push_back("click"); });
        button->Schedule("script", Timing::Once(0), [this](float) { _script(); });
        Director::Get().RunScene(create<Scene>());
        Director::Get().GetRunningScene()->AddChild(button);
        return true;
    }

private:
    Log& _log;
    std::function<void()> _script;
};

class Running : public testing::Test {
protected:
    Running()
    {
        // Set anew for each test, because the refusal test unsets the video driver for the whole
        // process.
        setenv("SDL_VIDEODRIVER", "dummy", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", true);
        // Keeps the default save folder inside the temporary one, away from the user's own data.
        setenv("XDG_DATA_HOME", folder.GetPath().c_str(), true);
        folder.Write("anything", "");
    }

    int Play(
        std::vector<const char*> arguments, std::function<void()> script = [] { std::raise(SIGTERM); })
    {
        arguments.insert(arguments.begin(), "game");
        // Comparing with a string_view compares the text; two const char* would compare addresses.
        if (std::ranges::count(arguments, std::string_view("--resources")) == 0) {
            arguments.insert(arguments.end(), {"--resources", folder.GetPath().c_str()});
        }
        log.clear();
        testing::internal::CaptureStderr();
        const int code = Engine::Run(static_cast<int>(arguments.size()), arguments.data(), {"game", "1"},
                                     std::make_unique<ScriptedGame>(log, std::move(script)));
        errors = testing::internal::GetCapturedStderr();
        return code;
    }

    Testing::TemporaryDirectory folder;
    Log log;
    std::string errors;
};

TEST_F(Running, ASignalEndsTheGameThroughTheBackground)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        EXPECT_EQ(Play({"--size", "64x64"}, [=] { std::raise(signal); }), 0);
        EXPECT_THAT(log, ElementsAre("background"));
    }
}

TEST_F(Running, BackgroundAndForegroundAlternate)
{
    Play({"--size", "64x64"}, [] {
        // A run starts in the foreground, so the first RESTORED changes nothing. HIDDEN logs
        // "background", MINIMIZED adds nothing, SHOWN logs "foreground", RESTORED adds nothing and
        // the last MINIMIZED logs "background". The signal then finds the game in the background
        // already and logs no fourth entry.
        for (const auto event : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED,
                                 SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED}) {
            PushWindowEvent(event);
        }
        std::raise(SIGTERM);
    });
    EXPECT_THAT(log, ElementsAre("background", "foreground", "background"));
}

TEST_F(Running, ClicksArriveInPointsFromTheBottomLeft)
{
    Play({"--size", "100x100"}, [] {
        // In points from the bottom left the three clicks are (50, 150), above the button, (150,
        // 50), to its right, and (50, 50), inside it.
        PushClick(25, 25);
        PushClick(75, 75);
        PushClick(25, 75);
        std::raise(SIGTERM);
    });
    EXPECT_THAT(log, ElementsAre("click", "background"));
}

TEST_F(Running, TheSaveLivesInTheUsersDataFolderUnlessAnotherIsNamed)
{
    Play({"--size", "64x64"});
    EXPECT_EQ(Files::GetDataDirectory(), folder.GetPath("game/"));
    Play({"--size", "64x64", "--data-dir", folder.GetPath("elsewhere").c_str()});
    EXPECT_EQ(Files::GetDataDirectory(), folder.GetPath("elsewhere/"));
}

TEST_F(Running, WhatCannotGoOnEndsInOneLineAndSavesNothing)
{
    const auto expectRefusal = [&](int code, const std::string& word) {
        EXPECT_NE(code, 0);
        // The pattern must match all of the output, so a second line fails it. The word becomes
        // part of the regular expression and would need escaping if it held special characters.
        EXPECT_THAT(errors, MatchesRegex("game: [^\n]*" + word + "[^\n]*\n"));
        // An empty log shows that the game was not sent to the background, as a normal end would
        // do.
        EXPECT_TRUE(log.empty());
    };
    expectRefusal(Play({"--bogus"}), "--bogus");
    expectRefusal(Play({"--resources", "/nowhere"}), "/nowhere");
    // No height, zero, trailing text, a negative number, and a width beyond the range of a 32-bit
    // int.
    for (const char* size : {"540", "0x0", "540x960x", "-540x960", "99999999999x960"}) {
        expectRefusal(Play({"--size", size}), "--size");
    }
    expectRefusal(Play({}, [] { throw FatalError("a table is missing"); }), "a table is missing");

    // This comes last in the test, because the runs above need the dummy driver.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        unsetenv(variable);
    }
    expectRefusal(Play({}), "no display");
}

} // namespace
} // namespace Zel::Engine
