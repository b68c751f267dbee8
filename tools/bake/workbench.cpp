#include "tools/bake/workbench.h"

#include "tools/bake/source.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace Zel::Bake {

Workbench::Workbench() : _folder(std::filesystem::temp_directory_path() / "brindlefox-bake-XXXXXX")
{
    if (!mkdtemp(_folder.data()))
        throw std::runtime_error("cannot make the scratch folder " + _folder);
}

Workbench::~Workbench()
{
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::string Workbench::Run(std::vector<std::string> command) const
{
    std::vector<char*> arguments;
    for (auto& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const auto log = GetPath("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure)
        throw std::runtime_error("cannot start " + command[0] + "; is it installed?");

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    auto printed = ReadFile(log);
    if (!succeeded)
        throw std::runtime_error(command[0] + " failed: " + printed.substr(0, printed.find('\n')));
    return printed;
}

} // namespace Zel::Bake
