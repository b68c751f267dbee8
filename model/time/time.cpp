#include "model/time/time.h"

#include "support/wall_clock.h"

#include <cmath>

namespace Zel::Logic {

double Time::Now() const
{
    // Whole microseconds first: a double that stands for an exact millisecond may lie a hair below it.
    const double microseconds = std::round(WallClock::Now() * 1e6);
    return std::trunc(microseconds / 1e3) / 1e3;
}

double Time::Today() const
{
    return std::floor(Now() / kSecondsPerDay) * kSecondsPerDay;
}

} // namespace Zel::Logic
