/*
 * Puts a test's file below the scratch folder, after creating its parent folders.
 */
#include "tests/common/temporary_directory.h"

#include <filesystem>
#include <fstream>

namespace Zel::Testing {

namespace fs = std::filesystem;

void TemporaryDirectory::Write(const std::string& name, std::string_view content) const
{
    const fs::path path = GetPath(name);
    fs::create_directories(path.parent_path());
    // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
    // statement, so the file can be read once this returns.
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace Zel::Testing
