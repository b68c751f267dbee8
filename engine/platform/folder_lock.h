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

    // False also for a folder that cannot be locked at all.
    bool IsHeldElsewhere() const { return _isHeldElsewhere; }

private:
    int _folder = -1;
    bool _isHeldElsewhere = false;
};

} // namespace Zel::Engine
