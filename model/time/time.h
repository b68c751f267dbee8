#pragma once

namespace Zel::Logic {

inline constexpr double kSecondsPerDay = 86400;

// Calendar time, in seconds since the epoch.
class ITime {
public:
    virtual ~ITime() = default;

    virtual double Now() const = 0;
    // When the current UTC day began.
    virtual double Today() const = 0;
};

// The wall clock, to the millisecond.
class Time final : public ITime {
public:
    double Now() const override;
    double Today() const override;
};

} // namespace Zel::Logic
