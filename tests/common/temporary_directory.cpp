#include "tests/common/temporary_directory.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Zel::Testing {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() : _path(fs::temp_directory_path() / "brindlefox-XXXXXX")
{
    if (!mkdtemp(_path.data()))
        throw std::system_error(errno, std::generic_category(), _path);
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryDirectory::Write(const std::string& name, std::string_view content) const
{
    const fs::path path = GetPath(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace Zel::Testing
