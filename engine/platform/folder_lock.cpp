#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Zel::Engine {

FolderLock::FolderLock(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    _folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    _isHeldElsewhere = _folder >= 0 && flock(_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock()
{
    if (_folder >= 0) {
        close(_folder);
    }
}

} // namespace Zel::Engine
