#pragma once

#include <string>

namespace Zel::Logic {

// What the hero has: three capped stats, three kinds of money, and experience.
enum class ParameterType { None, Love, School, Authority, Pont, Rubles, Dollars, Experience };

// An amount of one parameter.
struct Parameter {
    ParameterType type = ParameterType::None;
    double value = 0;

    bool operator==(const Parameter&) const = default;
};

// A share of a parameter's percents base: 0.1 is ten per cent.
struct ParameterPercents {
    ParameterType type = ParameterType::None;
    double value = 0;

    bool operator==(const ParameterPercents&) const = default;
};

// The bounds of a random amount, both included. The type is that of `min`.
template <typename T>
struct BaseParameterRange {
    T min;
    T max;

    bool operator==(const BaseParameterRange&) const = default;
};

// The name under which a type is saved; empty for None.
std::string ToString(ParameterType type);
ParameterType ToParameterType(const std::string& name);

} // namespace Zel::Logic
