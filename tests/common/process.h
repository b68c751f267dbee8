#pragma once

#include "tests/common/temporary_directory.h"

#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace Zel::Testing {

// Polls in real time. Its patience is long enough for a crowded machine, so false means never.
bool Eventually(const std::function<bool()>& condition);

// A child process whose output is kept. It is killed when the object goes, or when this process does.
class Process {
public:
    // A copy of this process that runs the function and exits with its result.
    explicit Process(const std::function<int()>& body);
    // A program. "NAME=value" in `environment` sets a variable, and a bare "NAME" removes it.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~Process();

    pid_t GetId() const { return _id; }
    void Signal(int signal) const;
    bool HasEnded();
    // The exit code, or minus the signal that ended it. Throws if it does not end.
    int Wait();

    std::string GetOutput() const;
    std::string GetErrors() const;

private:
    TemporaryDirectory _logs;
    pid_t _id;
    std::optional<int> _result;
};

} // namespace Zel::Testing
