/*
 * Wraps a folder made by mkdtemp, whose removal raises no exception when it fails.
 */
#include "support/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace Zel {

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "brindlefox-XXXXXX")
{
    // The call writes the chosen name over the X characters in _path itself.
    if (!mkdtemp(_path.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Zel
