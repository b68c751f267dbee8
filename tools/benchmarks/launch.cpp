/*
 * Times the game and the bare window, each from the start of its process to its first frame. A
 * library preloaded into both prints the clock and the processor time at that frame and ends the
 * program. The two are launched in turn, and their medians compared.
 */
#include "tests/common/process.h"
#include "tools/benchmarks/bare/sdl_window.h"
#include "tools/benchmarks/measuring.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace Zel::Benchmarks {

namespace {

void TimeFirstFrame(const std::vector<std::string>& command, Timings& timings)
{
    // Taken before the child starts, on the steady clock that the child prints too; on Linux its
    // readings can be compared between processes.
    const double start = GetSeconds();
    Testing::Process program(command, {"LD_PRELOAD=" BRINDLEFOX_FIRST_FRAME});
    program.Wait();
    double end = 0;
    double cpuSeconds = 0;
    if (!(std::istringstream(program.GetOutput()) >> end >> cpuSeconds)) {
        throw std::runtime_error("no first frame: " + program.GetErrors());
    }
    timings.Add(end - start, cpuSeconds);
}

// From the start of the process to its first frame on the screen.
void LaunchAgainstBare(benchmark::State& state)
{
    const Testing::TemporaryDirectory home;
    const std::string size = std::to_string(kWindowWidth) + 'x' + std::to_string(kWindowHeight);
    Timings ours;
    Timings bare;
    for (auto _ : state) {
        TimeFirstFrame({BRINDLEFOX_PROGRAM, "--size", size, "--data-dir", home.GetPath()}, ours);
        TimeFirstFrame({BRINDLEFOX_BARE_WINDOW}, bare);
        state.SetIterationTime(ours.GetLast());
    }
    ReportAgainstBare(state, ours, bare);
}
BENCHMARK(LaunchAgainstBare)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Zel::Benchmarks
