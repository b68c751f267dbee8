#pragma once

#include <functional>

namespace Zel {

// The one source of calendar time, so that tests and the driver can put their own in its place.
class WallClock {
public:
    using Source = std::function<double()>;

    // Seconds since the Unix epoch.
    static double Now();

    // Answers for the clock while it lives; the source it replaced comes back afterwards.
    class Replacement {
    public:
        explicit Replacement(Source source);
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;
        ~Replacement();

    private:
        Source _previous;
    };
};

} // namespace Zel
