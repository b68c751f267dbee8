#pragma once

#include <string>

namespace Zel::Engine {

// Claims a folder until it is destroyed or the process ends, however it ends. A missing folder is made.
class FolderLock {
public:
    explicit FolderLock(const std::string& path);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool IsHeld() const { return _error == 0; }
    bool IsHeldElsewhere() const;
    // Why the folder could not be claimed, when it could not.
    std::string GetReason() const;

    // True while a lock of this process has failed to claim the folder, so that another process may be writing there
    // unseen. A folder that no lock has tried is not refused.
    static bool IsRefused(const std::string& path);

private:
    std::string _path;
    int _folder = -1;
    int _error = 0;
};

} // namespace Zel::Engine
