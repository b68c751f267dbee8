#pragma once

#include <string>
#include <vector>

namespace Zel::Bake {

// A scratch folder in which outside programs are run. It goes, with its files, when the object does.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    std::string GetPath(const std::string& name) const { return _folder + '/' + name; }

    // Runs a program without a shell and returns what it printed. Throws, with that text, when the program fails.
    std::string Run(std::vector<std::string> command) const;

private:
    std::string _folder;
};

} // namespace Zel::Bake
