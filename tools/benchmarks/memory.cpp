#include "app/launch_entry.h"
#include "engine/audio/sound_card.h"
#include "engine/render/window_renderer.h"
#include "tests/common/resource_folders.h"
#include "tools/benchmarks/bare_program.h"
#include "tools/benchmarks/late_game.h"
#include "tools/bot/bot.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace Zel::Benchmarks {

namespace {

// Gives a game the window and the sound that the real program would, and watches the memory of this process against
// that of a bare window of the same kind, which shows a frame whenever the game's does. Every picture that the game
// shows is uploaded, but only Show fills the window's pixels, or a long game would take hours.
class MemoryWatch {
public:
    explicit MemoryWatch(benchmark::State& state) : _counters(state.counters)
    {
        if (!HasTheGamesBuffers()) {
            throw std::logic_error("the bare window asks for other buffers than the game's");
        }
    }

    void Follow(Drive::Driver& game)
    {
        constexpr float kSecondsBetweenLooks = 0.5f;
        constexpr SDL_Rect kOnePixel{0, 0, 1, 1};
        game.GetDirector().GetScheduler().Schedule(
            "look", Engine::Timing::Every(kSecondsBetweenLooks), [=, this, &game](float) {
                SDL_RenderSetViewport(_window.GetRenderer(), &kOnePixel);
                _renderer->Draw(game.Draw());
                SDL_RenderFlush(_window.GetRenderer());
                _highest = std::max(_highest, ReadMemory("self", "VmRSS:") - _bare.ReadMemory("VmRSS:"));
            });
    }

    void Show(Drive::Driver& game)
    {
        SDL_RenderSetViewport(_window.GetRenderer(), nullptr);
        _renderer->Draw(game.Draw());
        SDL_RenderPresent(_window.GetRenderer());
        _bare.Present();
    }

    // In megabytes: what is resident above the bare window, and what is allocated. The high-water marks of the two
    // are compared as well.
    void Note(const std::string& moment)
    {
        const auto heap = mallinfo2();
        const double bare = _bare.ReadMemory("VmRSS:");
        _counters[moment + "_above"] = ReadMemory("self", "VmRSS:") - bare;
        _counters[moment + "_heap"] = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
        _counters[moment + "_bare"] = bare;
        _counters["highest_above"] = _highest;
        _counters["peak_above"] = ReadMemory("self", "VmHWM:") - _bare.ReadMemory("VmHWM:");
    }

private:
    benchmark::UserCounters& _counters;
    BareProgram _bare;
    double _highest = 0;
    BareWindow _window;
    std::unique_ptr<Engine::WindowRenderer> _renderer = Engine::WindowRenderer::Create(*_window.GetRenderer());
    Engine::SoundCard _soundCard;
    Engine::StandIn<Engine::Audio> _audio{_soundCard};
};

// A new game played through every room and on.
void MemoryOverTurns(benchmark::State& state)
{
    constexpr int kTurns = 5000;
    constexpr int kTurnsBetweenShows = 20;
    constexpr int kTurnsBetweenNotes = 1000;
    const Testing::TemporaryDirectory home;
    MemoryWatch watch(state);
    Drive::Driver game(std::make_unique<Composition::LaunchEntry>(),
                       {Testing::GetBakedResources(), home.GetPath(), {kWindowWidth, kWindowHeight}});
    watch.Follow(game);
    Drive::Bot bot(game);
    for (auto _ : state) {
        for (int turn = 1; turn <= kTurns; ++turn) {
            bot.MakeTurn();
            if (turn % kTurnsBetweenShows == 0) {
                watch.Show(game);
            }
            if (turn % kTurnsBetweenNotes == 0) {
                watch.Note("turn" + std::to_string(turn));
            }
        }
    }
    state.counters["rooms"] = bot.GetSavedGame().GetRoom() + 1;
}
BENCHMARK(MemoryOverTurns)->Iterations(1)->Unit(benchmark::kSecond);

void Lose(LateGame& game)
{
    constexpr int kMostSteps = 200;
    Drive::Driver& driver = game.GetDriver();
    const auto leadsOn = [](const Drive::NodeInfo& node) {
        return node.takesTouch && (node.Matches("work1/Button") || node.Matches("Panel/CloseButton"));
    };
    game.OpenList("work");
    game.ScrollTo("work1");
    for (int step = 0; step < kMostSteps && !driver.Find("FailDialog"); ++step) {
        if (const auto button = driver.Find(leadsOn)) {
            driver.Tap(button->GetCenter());
        }
        driver.Wait(0.5);
    }
}

// Games that are lost within a few turns, each followed by the restart button.
void MemoryOverRestarts(benchmark::State& state)
{
    constexpr int kRestarts = 20;
    constexpr int kRestartsBetweenNotes = 10;
    constexpr double kSecondsOfRest = 600;
    LateGame game;
    game.SetRows("items.csv", "work1;-100%L;;;;1;;");
    MemoryWatch watch(state);
    game.Play();
    watch.Follow(game.GetDriver());
    for (auto _ : state) {
        for (int restart = 1; restart <= kRestarts; ++restart) {
            Lose(game);
            watch.Show(game.GetDriver());
            if (restart == 2 || restart % kRestartsBetweenNotes == 0) {
                watch.Note("game" + std::to_string(restart));
            }
            game.TapClick("Restart");
            game.GetDriver().Away(kSecondsOfRest);
            game.GetDriver().Wait(1);
        }
    }
}
BENCHMARK(MemoryOverRestarts)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

} // namespace Zel::Benchmarks
