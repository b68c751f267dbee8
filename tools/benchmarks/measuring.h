#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace Zel::Benchmarks {

inline double GetSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double GetMedian(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// How long a piece of work takes each time: on the clock, and on the processors, all threads together.
class Timings {
public:
    void Measure(const auto& work)
    {
        const std::clock_t ticks = std::clock();
        const double start = GetSeconds();
        work();
        const double seconds = GetSeconds() - start;
        Add(seconds, static_cast<double>(std::clock() - ticks) / CLOCKS_PER_SEC);
    }

    void Add(double seconds, double cpuSeconds)
    {
        _seconds.push_back(seconds);
        _cpuSeconds.push_back(cpuSeconds);
    }

    double GetLast() const { return _seconds.back(); }
    // These two are medians.
    double GetTime() const { return GetMedian(_seconds); }
    double GetCpuTime() const { return GetMedian(_cpuSeconds); }

private:
    std::vector<double> _seconds;
    std::vector<double> _cpuSeconds;
};

// The two should have taken turns, so that the moods of the machine fell on both alike.
void ReportAgainstBare(auto& state, const Timings& ours, const Timings& bare)
{
    state.counters["ours_s"] = ours.GetTime();
    state.counters["bare_s"] = bare.GetTime();
    state.counters["ratio"] = ours.GetTime() / bare.GetTime();
    state.counters["cpu_ratio"] = ours.GetCpuTime() / bare.GetCpuTime();
}

} // namespace Zel::Benchmarks
