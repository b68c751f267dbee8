#pragma once

#include "tools/bake/bakery.h"

namespace Zel::Bake {

// Brings the output folder up to date with the sources. Returns the mistakes found, each as "file:line: message".
std::vector<std::string> BakeResources(const Folders& folders);

} // namespace Zel::Bake
