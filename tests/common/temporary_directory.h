#pragma once

#include "support/scratch_folder.h"

#include <string_view>

namespace Zel::Testing {

// A scratch folder that a test fills with files.
class TemporaryDirectory : public ScratchFolder {
public:
    // Makes the folders that the name mentions.
    void Write(const std::string& name, std::string_view content) const;
};

} // namespace Zel::Testing
