#pragma once

#include <string>
#include <string_view>

namespace Zel::Testing {

// A fresh directory that is removed, with all it holds, when the object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& GetPath() const { return _path; }
    std::string GetPath(const std::string& name) const { return _path + '/' + name; }

    // Makes the folders that the name mentions.
    void Write(const std::string& name, std::string_view content) const;

private:
    std::string _path;
};

} // namespace Zel::Testing
