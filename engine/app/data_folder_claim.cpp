/*
 * Tries the lock of the data folder once, as the object is built, and turns the result into a
 * refusal, a warning or silence.
 */
#include "engine/app/data_folder_claim.h"

#include "engine/app/fatal_error.h"
#include "engine/platform/files.h"

#include <cstdio>

namespace Zel::Engine {

// The data directory must be set first: the initializer list reads it to make the lock.
DataFolderClaim::DataFolderClaim() : _lock(Files::GetDataDirectory())
{
    const std::string& folder = Files::GetDataDirectory();
    if (_lock.IsHeldElsewhere()) {
        throw FatalError("the game saved in " + folder + " is already open in another window",
                         "Игра, которая сохраняется в папке «" + folder +
                             "», уже открыта в другом окне.\n"
                             "Играйте в том окне или закройте его и запустите игру снова.");
    }
    if (!_lock.IsHeld()) {
        std::fprintf(stderr, "Cannot lock %s, so nothing is saved there: %s\n", folder.c_str(),
                     _lock.GetReason().c_str());
    }
}

} // namespace Zel::Engine
