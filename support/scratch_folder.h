#pragma once

#include <string>

namespace Zel {

// A fresh folder among the temporary files. It goes, with all it holds, when the object does.
class ScratchFolder {
public:
    // Throws when the folder cannot be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& GetPath() const { return _path; }
    std::string GetPath(const std::string& name) const { return _path + '/' + name; }

private:
    std::string _path;
};

} // namespace Zel
