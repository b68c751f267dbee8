#pragma once

#include <cstdlib>

// The random trials are short and always the same, unless the environment asks for more: see docs/trials.md.
namespace Zel::Testing {

inline int GetTrialSize(int usual)
{
    const char* size = std::getenv("BRINDLEFOX_TRIAL_SIZE");
    return size ? std::atoi(size) : usual;
}

inline int GetTrialSeed()
{
    const char* seed = std::getenv("BRINDLEFOX_TRIAL_SEED");
    return seed ? std::atoi(seed) : 1;
}

} // namespace Zel::Testing
