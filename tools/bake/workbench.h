#pragma once

#include "support/scratch_folder.h"

#include <string>
#include <vector>

namespace Zel::Bake {

// A scratch folder in which outside programs are run.
class Workbench : public ScratchFolder {
public:
    // Runs a program without a shell and returns what it printed. Throws, with that text, when the program fails.
    std::string Run(std::vector<std::string> command) const;
};

// A text that changes when one of the tools is upgraded. Each is a program's name or a file's full path.
std::string StampTools(const std::vector<std::string>& tools);

} // namespace Zel::Bake
