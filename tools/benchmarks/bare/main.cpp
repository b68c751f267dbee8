#include "tools/benchmarks/bare/sdl_window.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

std::atomic<int> framesAsked = 0;
static_assert(std::atomic<int>::is_always_lock_free, "it is counted in a signal handler");

bool IsClosed(int waitMilliseconds)
{
    SDL_Event event;
    return SDL_WaitEventTimeout(&event, waitMilliseconds) && event.type == SDL_QUIT;
}

// Each SIGUSR1 asks for a frame, which is reported, so that this window can work when the game's does.
void ShowFramesWhenAsked(const Zel::Benchmarks::BareWindow& window)
{
    constexpr int kMillisecondsBetweenLooks = 5;
    std::signal(SIGUSR1, [](int) { ++framesAsked; });
    for (int shown = 0; !IsClosed(kMillisecondsBetweenLooks);) {
        while (shown < framesAsked) {
            window.Present();
            std::cout << "frame " << ++shown << std::endl;
        }
    }
}

// As the game's frame loop does while it is shown.
void ShowFramesEverySecond(const Zel::Benchmarks::BareWindow& window, int framesPerSecond)
{
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond;
    for (auto next = Clock::now(); !IsClosed(0);) {
        window.Present();
        next = std::max(next + interval, Clock::now());
        std::this_thread::sleep_until(next);
    }
}

} // namespace

// Shows an empty window of the size given, or 1080×1920, until it is closed, and more empty frames: a number of them
// each second, when it is given one, or else one for each SIGUSR1.
int main(int argc, char** argv)
{
    int width = Zel::Benchmarks::kWindowWidth;
    int height = Zel::Benchmarks::kWindowHeight;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::cerr << "usage: bare_window [WIDTHxHEIGHT [FRAMES_PER_SECOND]]" << std::endl;
        return 1;
    }
    const Zel::Benchmarks::BareWindow window(width, height);
    window.Present();
    std::cout << "shown" << std::endl;
    if (argc > 2) {
        ShowFramesEverySecond(window, std::stoi(argv[2]));
    } else {
        ShowFramesWhenAsked(window);
    }
}
