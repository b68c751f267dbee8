/*
 * Runs a function or a program in a forked child and keeps its output in files of a temporary
 * folder. The child redirects its streams before running the body and leaves through _exit. The
 * parent polls with HasEnded, which stores the result once, and the other methods consult that
 * result before touching the id.
 */
#include "tests/common/process.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Zel::Testing {

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 120s;
constexpr auto kShortestPause = 100us;
constexpr auto kLongestPause = 50'000us;
constexpr int kNotFound = 127;
constexpr int kThrew = 126;

void Redirect(int stream, const std::string& path)
{
    const int file = open(path.c_str(), O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
    dup2(file, stream);
    close(file);
}

// Putenv keeps the pointer it is given, so the strings are owned here until exec replaces the
// process. Execvp returns only on failure, and the reason then goes to the child's errors.
int Execute(std::vector<std::string> command, std::vector<std::string> environment)
{
    for (std::string& variable : environment) {
        putenv(variable.data());
    }
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    execvp(arguments.front(), arguments.data());
    std::perror(arguments.front());
    return kNotFound;
}

// Reads up to a null character, which for text means the whole file. A file that does not exist
// gives an empty string.
std::string Read(const std::string& path)
{
    std::ifstream file(path);
    std::string text;
    std::getline(file, text, '\0');
    return text;
}

} // namespace

bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The pause doubles from 100 microseconds up to 50 milliseconds: quick conditions are noticed
    // quickly and slow ones cost little.
    for (auto pause = kShortestPause; !condition(); pause = std::min(pause * 2, kLongestPause)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
    return true;
}

Process::Process(const std::function<int()>& body) : _id(fork())
{
    if (_id < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Redirect(STDIN_FILENO, "/dev/null");
        Redirect(STDOUT_FILENO, _logs.GetPath("output"));
        Redirect(STDERR_FILENO, _logs.GetPath("errors"));
        // An exception must not carry the copy on through the rest of the tests.
        try {
            // _exit skips destructors and exit handlers, so the child does not remove the log
            // folder that the parent still needs.
            _exit(body());
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
        }
        _exit(kThrew);
    }
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment)
    : Process([&] { return Execute(command, environment); })
{
}

Process::~Process()
{
    // A child not yet reaped is killed and waited for, so no zombie remains.
    if (!_result) {
        Signal(SIGKILL);
        waitpid(_id, nullptr, 0);
    }
}

void Process::Signal(int signal) const
{
    // Once the child is reaped its id may belong to another process, which must not get the
    // signal.
    if (!_result) {
        kill(_id, signal);
    }
}

bool Process::HasEnded()
{
    // Does not block. Exit code 3 is stored as 3, and death by SIGKILL as -9.
    if (int status = 0; !_result && waitpid(_id, &status, WNOHANG) == _id) {
        _result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return _result.has_value();
}

int Process::Wait()
{
    if (!Eventually([this] { return HasEnded(); })) {
        throw std::runtime_error("a process does not end: " + GetErrors());
    }
    return *_result;
}

std::string Process::GetOutput() const
{
    return Read(_logs.GetPath("output"));
}

std::string Process::GetErrors() const
{
    return Read(_logs.GetPath("errors"));
}

} // namespace Zel::Testing
