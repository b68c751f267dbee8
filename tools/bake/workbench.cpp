/*
 * Runs outside programs and fingerprints them. Run starts a program with empty input, sends both
 * its output streams to one log file, waits for it to end and reads the log back. StampTools looks
 * each tool up along PATH and notes its size and modification time, so that a replaced file gives
 * another text.
 */
#include "tools/bake/workbench.h"

#include "support/text.h"
#include "tools/bake/source.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace Zel::Bake {

std::string StampTools(const std::vector<std::string>& tools)
{
    const char* searchPath = std::getenv("PATH");
    const auto folders = Reader::Utils::Split(searchPath ? searchPath : "", ':');
    std::string stamp;
    for (const auto& tool : tools) {
        for (const auto& folder : folders) {
            // Joining leaves a full path as it is.
            if (struct stat file{}; stat((std::filesystem::path(folder) / tool).c_str(), &file) == 0) {
                stamp += tool + ' ' + std::to_string(file.st_size) + ' ' + std::to_string(file.st_mtime) + '\n';
                // The first folder that has the tool wins, as in a shell's search; a tool found
                // nowhere adds no line.
                break;
            }
        }
    }
    return stamp;
}

std::string Workbench::Run(std::vector<std::string> command) const
{
    std::vector<char*> arguments;
    // The pointers lead into `command`, whose words must stay unchanged until the spawn.
    for (auto& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const auto log = GetPath("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the log is opened as stdout, so that errors land in the same file.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure) {
        throw std::runtime_error("cannot start " + command[0] + "; is it installed?");
    }

    int status = 0;
    // A program ended by a signal counts as failed too.
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    auto printed = ReadFile(log);
    if (!succeeded) {
        throw std::runtime_error(command[0] + " failed: " + printed.substr(0, printed.find('\n')));
    }
    return printed;
}

} // namespace Zel::Bake
