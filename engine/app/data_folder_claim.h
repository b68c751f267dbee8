#pragma once

#include "engine/platform/folder_lock.h"

namespace Zel::Engine {

// Holds the data folder for one run of the game, so that two runs never save over each other. A run that finds the
// folder held by another ends at once; one that cannot claim it plays on, saves nothing there and says so on stderr.
class DataFolderClaim {
public:
    // Of the data directory as it is now set.
    DataFolderClaim();

private:
    FolderLock _lock;
};

} // namespace Zel::Engine
