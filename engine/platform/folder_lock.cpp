/*
 * Holds an exclusive flock on the folder's own descriptor for the lifetime of the object, and
 * lists failures process-wide, where IsRefused looks them up by the exact text of the path.
 */
#include "engine/platform/folder_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Zel::Engine {

namespace {

// The folders of the locks of this process that failed, once for each such lock.
std::vector<std::string>& GetRefusedFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

} // namespace

FolderLock::FolderLock(const std::string& path) : _path(path)
{
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    _folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB fails at once with EWOULDBLOCK when the folder is already claimed, which is what
    // IsHeldElsewhere tests for.
    if (_folder < 0 || flock(_folder, LOCK_EX | LOCK_NB) != 0) {
        _error = errno;
        GetRefusedFolders().push_back(_path);
    }
}

FolderLock::~FolderLock()
{
    if (!IsHeld()) {
        auto& refused = GetRefusedFolders();
        // Takes out one entry, so two failed locks on a folder keep it refused until both are
        // gone.
        refused.erase(std::ranges::find(refused, _path));
    }
    if (_folder >= 0) {
        close(_folder);
    }
}

bool FolderLock::IsHeldElsewhere() const
{
    return _error == EWOULDBLOCK;
}

std::string FolderLock::GetReason() const
{
    return std::strerror(_error);
}

bool FolderLock::IsRefused(const std::string& path)
{
    return std::ranges::find(GetRefusedFolders(), path) != GetRefusedFolders().end();
}

} // namespace Zel::Engine
