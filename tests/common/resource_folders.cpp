/*
 * Hands out two folder paths fixed at compile time by macros.
 */
#include "tests/common/resource_folders.h"

namespace Zel::Testing {

std::string GetBakedResources()
{
    return BRINDLEFOX_RESOURCES;
}

std::string GetResourceSources()
{
    return BRINDLEFOX_RESOURCE_SOURCES;
}

} // namespace Zel::Testing
