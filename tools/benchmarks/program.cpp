/*
 * Runs the real program beside a bare window and compares their memory and their use of the
 * processors, first in the game's first room and then with the game's window hidden. The game is a
 * separate process, so it is steered from outside: a copy driven inside this process tells where
 * the start button is, and xdotool clicks there. Figures are read from /proc while both programs
 * run, and the save left at the end proves that the click worked.
 */
#include "app/launch_entry.h"
#include "tests/common/resource_folders.h"
#include "tools/benchmarks/bare_program.h"
#include "tools/benchmarks/late_game.h"
#include "tools/benchmarks/measuring.h"
#include "tools/drive/driver.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <thread>

namespace Zel::Benchmarks {

namespace {

using namespace std::chrono_literals;

// The game's own rate.
constexpr int kFramesPerSecond = 60;

std::string Name(Engine::PixelSize size)
{
    return std::to_string(size.width) + 'x' + std::to_string(size.height);
}

// Plays the splash in a game of its own, at the same size as the real window, because the layout
// and so the button's place depend on it. Its data directory is a temporary one and goes with it.
Engine::Vec2 FindStartButton(Engine::PixelSize size)
{
    constexpr double kSplashSeconds = 6;
    const Testing::TemporaryDirectory home;
    Drive::Driver driver(std::make_unique<Composition::LaunchEntry>(),
                         {Testing::GetBakedResources(), home.GetPath(), size});
    driver.Wait(kSplashSeconds);
    return driver.Get("StartScene/Button").GetCenter();
}

std::string RunXdotool(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Testing::Process xdotool(command);
    if (xdotool.Wait() != 0) {
        throw std::runtime_error("xdotool failed: " + xdotool.GetErrors());
    }
    return xdotool.GetOutput();
}

std::string FindTheGame()
{
    std::string window;
    // Reads one word, so if several windows match, the first one listed is taken.
    std::istringstream(RunXdotool({"search", "--sync", "--name", "^Brindlefox$"})) >> window;
    return window;
}

void ClickTheGame(Engine::Vec2 place)
{
    // The place is relative to the window's corner, so it holds wherever the window manager has
    // put it.
    RunXdotool({"mousemove", "--window", FindTheGame(), std::to_string(static_cast<int>(place.x)),
                std::to_string(static_cast<int>(place.y)), "click", "1"});
}

// In seconds each second.
double MeasureProcessors(pid_t process, std::chrono::seconds length)
{
    const double start = GetSeconds();
    const double startTime = ReadProcessorTime(process);
    std::this_thread::sleep_for(length);
    // Divided by the time that really passed, since a sleep may overrun. Half a second of work in
    // one second gives 0.5, and several busy threads can give more than 1.
    return (ReadProcessorTime(process) - startTime) / (GetSeconds() - start);
}

// How much of the processors a process uses while another waits.
double MeasureAlone(pid_t measured, pid_t other)
{
    // A stopped process uses no processor time but keeps its memory. It has to be continued
    // afterwards, or its own turn would measure a process that stands still.
    kill(other, SIGSTOP);
    const double used = MeasureProcessors(measured, 1s);
    kill(other, SIGCONT);
    return used;
}

// The real program, shown in its first room, against a bare window of the same kind that shows as many frames. The
// two take turns with the processors, and their memory is read at the same moments. Then the game is minimised.
void ProgramAgainstBare(benchmark::State& state, Engine::PixelSize size)
{
    constexpr auto kToTheTitle = 8s;
    constexpr auto kToTheRoom = 4s;
    constexpr int kRounds = 7;
    constexpr auto kMinimised = 10s;
    if (!HasTheGamesBuffers()) {
        throw std::logic_error("the bare window asks for other buffers than the game's");
    }
    const Engine::Vec2 button = FindStartButton(size);
    // A fresh directory, so the game finds no save and starts from the beginning.
    const Testing::TemporaryDirectory home;
    BareProgram bare(Name(size), kFramesPerSecond);
    Testing::Process game({BRINDLEFOX_PROGRAM, "--size", Name(size), "--data-dir", home.GetPath()});
    // Fixed waits, as nothing here can ask the real program how far it has come.
    std::this_thread::sleep_for(kToTheTitle);
    ClickTheGame(button);
    std::this_thread::sleep_for(kToTheRoom);

    std::vector<double> above;
    std::vector<double> gameTime;
    std::vector<double> bareTime;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            gameTime.push_back(MeasureAlone(game.GetId(), bare.GetId()));
            bareTime.push_back(MeasureAlone(bare.GetId(), game.GetId()));
            above.push_back(ReadMemory(std::to_string(game.GetId()), "VmRSS:") - bare.ReadMemory("VmRSS:"));
        }
    }
    // The median of seven rounds is the fourth value in order, so one disturbed round does not
    // shift it much.
    state.counters["above"] = GetMedian(above);
    state.counters["peak_above"] = ReadMemory(std::to_string(game.GetId()), "VmHWM:") - bare.ReadMemory("VmHWM:");
    state.counters["bare"] = bare.ReadMemory("VmRSS:");
    state.counters["game_cpu"] = GetMedian(gameTime);
    state.counters["bare_cpu"] = GetMedian(bareTime);
    state.counters["cpu_ratio"] = GetMedian(gameTime) / GetMedian(bareTime);
    RunXdotool({"windowunmap", FindTheGame()});
    state.counters["minimised_cpu"] = MeasureProcessors(game.GetId(), kMinimised);

    // Only a game that was started is saved when it ends.
    game.Signal(SIGTERM);
    game.Wait();
    // Had the click missed, the figures above would describe the title and not the room, so the
    // run fails instead of reporting them.
    if (!std::filesystem::exists(home.GetPath("save"))) {
        throw std::runtime_error("the click did not start the game");
    }
}
// One iteration is enough, because the rounds are inside the benchmark and the results are in the
// counters, not in the reported time.
BENCHMARK_CAPTURE(ProgramAgainstBare, SD, {540, 960})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ProgramAgainstBare, HD, {kWindowWidth, kWindowHeight})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

} // namespace Zel::Benchmarks
