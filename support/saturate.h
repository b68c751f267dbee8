#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace Zel {

// Truncates toward zero and stops at the ends of the type's range. NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To Saturate(From value)
{
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<From>(Limits::min())) {
        return Limits::min();
    }
    return value >= static_cast<From>(Limits::max()) ? Limits::max() : static_cast<To>(value);
}

// Stops at the ends of the type's range instead of wrapping round.
template <std::integral To, std::integral From>
constexpr To Saturate(From value)
{
    using Limits = std::numeric_limits<To>;
    if (std::cmp_less(value, Limits::min())) {
        return Limits::min();
    }
    return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<To>(value);
}

// An infinity becomes the largest finite number of its sign. NaN gives 0.
constexpr double ToFinite(double value)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    if (value != value) {
        return 0;
    }
    return value > kLargest ? kLargest : value < -kLargest ? -kLargest : value;
}

constexpr int SaturatingAdd(int left, int right)
{
    return Saturate<int>(static_cast<long long>(left) + right);
}

constexpr int SaturatingSubtract(int left, int right)
{
    return Saturate<int>(static_cast<long long>(left) - right);
}

} // namespace Zel
