#include "engine/app/data_folder_claim.h"

#include "engine/app/fatal_error.h"
#include "engine/platform/files.h"

#include <cstdio>

namespace Zel::Engine {

DataFolderClaim::DataFolderClaim() : _lock(Files::GetDataDirectory())
{
    const std::string& folder = Files::GetDataDirectory();
    if (_lock.IsHeldElsewhere()) {
        throw FatalError("the game saved in " + folder + " is already open in another window");
    }
    if (!_lock.IsHeld()) {
        std::fprintf(stderr, "Cannot lock %s, so nothing is saved there: %s\n", folder.c_str(),
                     _lock.GetReason().c_str());
    }
}

} // namespace Zel::Engine
