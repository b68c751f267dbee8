#pragma once

#include <string>

namespace Zel::Testing {

// The folder that the build bakes the game's resources into.
std::string GetBakedResources();
// The folder that it bakes them from.
std::string GetResourceSources();

} // namespace Zel::Testing
