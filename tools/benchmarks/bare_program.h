#pragma once

#include "tests/common/process.h"

#include <csignal>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace Zel::Benchmarks {

constexpr double kMegabyte = 1e6;

// A line of a process's status, in megabytes: "VmRSS:" is what it has resident, and "VmHWM:" the most it ever had.
inline double ReadMemory(const std::string& process, const std::string& line)
{
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word && word != line;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / kMegabyte;
}

// What a process has used of the processors until now, all its threads together, in seconds.
inline double ReadProcessorTime(pid_t process)
{
    constexpr int kFieldsBeforeUserTime = 13;
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string field;
    // The name, the second field, may hold spaces but ends in the line's last parenthesis.
    std::getline(stat, field, ')');
    for (int skipped = 2; skipped < kFieldsBeforeUserTime && stat >> field; ++skipped) {
    }
    double userTicks = 0;
    double systemTicks = 0;
    stat >> userTicks >> systemTicks;
    return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The bare window in a process of its own, which has no pictures to hold. Without a rate it shows a frame each time
// it is asked, so that it can work when the game's window works.
class BareProgram {
public:
    explicit BareProgram(const std::string& size = "1080x1920", std::optional<int> framesPerSecond = {})
        : _process(framesPerSecond
                       ? std::vector<std::string>{BRINDLEFOX_BARE_WINDOW, size, std::to_string(*framesPerSecond)}
                       : std::vector<std::string>{BRINDLEFOX_BARE_WINDOW, size})
    {
        Await("shown\n");
    }

    pid_t GetId() const { return _process.GetId(); }
    double ReadMemory(const std::string& line) const { return Benchmarks::ReadMemory(std::to_string(GetId()), line); }

    void Present()
    {
        _process.Signal(SIGUSR1);
        Await("frame " + std::to_string(++_frames) + '\n');
    }

private:
    void Await(const std::string& line)
    {
        if (!Testing::Eventually([&] { return _process.GetOutput().ends_with(line); })) {
            throw std::runtime_error("the bare window did not answer: " + _process.GetErrors());
        }
    }

    Testing::Process _process;
    int _frames = 0;
};

} // namespace Zel::Benchmarks
