/*
 * Sets up the folders, claims the one for saves, then opens the window and runs the game until it
 * is closed. Each turn of the loop in Play reads the waiting SDL events and then runs one frame:
 * step the director, draw into the list, present it, sleep until the next is due. In the
 * background no frames run and the loop waits for events instead. The left mouse button acts as a
 * single touch, with its positions turned into world points.
 */
#include "engine/app/run.h"

#include "engine/app/data_folder_claim.h"
#include "engine/app/refusal_box.h"
#include "engine/app/window.h"
#include "engine/audio/sound_card.h"
#include "engine/platform/browser.h"
#include "engine/platform/files.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Zel::Engine {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr const char* kIcon = "icon.png";
// A stall, such as the loading of a scene, must not swallow the animation that follows it.
constexpr Seconds kLongestStep{0.1f};
// A signal that comes just as the wait for an event begins does not end that wait.
constexpr int kSignalCheckMilliseconds = 1000;

std::string FindDataDirectory(const std::string& programName)
{
    // A relative path is passed over. For a program named demo, a HOME of /home/player gives
    // /home/player/.local/share/demo.
    if (const char* data = SDL_getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::string(data) + '/' + programName;
    }
    if (const char* home = SDL_getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/" + programName;
    }
    throw FatalError("there is no home folder to save the game in; name a folder with --data-dir",
                     "Игре некуда сохраняться: у вашей учетной записи нет домашней папки.\n"
                     "Запустите игру с параметром --data-dir и укажите после него папку, где игра будет хранить "
                     "сохранение.");
}

// The game on the desktop: its window, its sound and its frame loop.
class DesktopGame {
public:
    // The window is declared before the application, so it reads the entry before the move and has
    // a frame size to give.
    DesktopGame(std::unique_ptr<ILaunchEntry> entry, std::optional<PixelSize> size)
        : _window(entry->GetViewAttributes(), size), _application(std::move(entry), _window.GetFrameSize())
    {
    }

    void Play()
    {
        _application.Launch();
        // Taken after Launch, so that loading does not count as time in the first frame.
        _lastFrame = _nextFrame = Clock::now();
        RunFrame();
        _window.SetIcon(Files::FindResource(kIcon));
        for (HandleEvents(); !_isClosed; HandleEvents()) {
            if (_application.IsInBackground()) {
                // With a null pointer the event stays in the queue for HandleEvents to read.
                SDL_WaitEventTimeout(nullptr, kSignalCheckMilliseconds);
            } else {
                RunFrame();
            }
        }
        _application.EnterBackground();
    }

private:
    void RunFrame()
    {
        const auto now = Clock::now();
        _director.ResizeFrame(_window.GetFrameSize());
        _director.Update(std::min<Seconds>(now - std::exchange(_lastFrame, now), kLongestStep).count());
        _director.Draw(_list);
        _window.Present(_list);

        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(_director.GetFrameInterval()));
        // A late frame moves the schedule instead of being caught up. With frames 10 ms apart and
        // the last due at 100, work done at 104 sleeps until 110; work done at 125 goes on at
        // once, and the next frame is counted from 125.
        _nextFrame = std::max(_nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    void HandleEvents()
    {
        for (SDL_Event event; !_isClosed && SDL_PollEvent(&event);) {
            switch (event.type) {
            case SDL_QUIT: _isClosed = true; break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
            case SDL_MOUSEMOTION: _director.MoveTouch(ToWorld(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL:
                _director.TurnWheel(ToWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
                break;
            default: break;
            }
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _application.EnterBackground();
            _soundCard.Sleep();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (_application.IsInBackground()) {
                // Woken before the application, so that sounds it starts on its return find the
                // card awake.
                _soundCard.Wake();
                _application.EnterForeground();
            }
            break;
        // The release may go to another window and never arrive here.
        case SDL_WINDOWEVENT_FOCUS_LOST: _director.CancelTouch(); break;
        default: break;
        }
    }

    void OnButton(const SDL_MouseButtonEvent& event)
    {
        if (event.button != SDL_BUTTON_LEFT) {
            return;
        }
        if (event.state == SDL_PRESSED) {
            _director.BeginTouch(ToWorld(event.x, event.y));
        } else {
            _director.EndTouch(ToWorld(event.x, event.y));
        }
    }

    Vec2 ToWorld(int x, int y) const { return _director.ToWorld(_window.ToFramePixels(x, y)); }

    // The order matters: members are built from the top and destroyed from the bottom, so sound
    // and browser are there before the application and outlast it.
    Window _window;
    SoundCard _soundCard;
    StandIn<Audio> _audio{_soundCard};
    DesktopBrowser _desktopBrowser;
    StandIn<Browser> _browser{_desktopBrowser};
    Application _application;
    Director& _director = _application.GetDirector();
    DrawList _list;
    Clock::time_point _lastFrame;
    Clock::time_point _nextFrame;
    bool _isClosed = false;
};

} // namespace

int Run(int argc, const char* const* argv, const Program& program, std::unique_ptr<ILaunchEntry> entry)
{
    // Copied now, because `play` moves the entry away and the refusal box needs the title
    // afterwards.
    const std::string title = entry->GetViewAttributes().title;
    const auto play = [&](const LaunchOptions& options) {
        Files::SetResourceRoot(options.resources);
        Files::SetDataDirectory(options.dataDirectory.empty() ? FindDataDirectory(program.name)
                                                              : options.dataDirectory);
        // Of two windows on one save, the one closed last would overwrite all that was played in the other.
        const DataFolderClaim claim;
        // The game is a temporary that dies with this statement, before the claim lets the folder
        // go.
        DesktopGame(std::move(entry), options.size).Play();
    };
    // The game's window is gone by then, and the data folder free.
    return RunProgram(argc, argv, program, play, [&](const std::string& words) { ShowRefusal(title, words); });
}

} // namespace Zel::Engine
