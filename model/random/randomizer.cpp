/*
 * Turns a single draw from [0, 1) into whole numbers, floats, amounts and shares. The range
 * overloads for parameters go through the whole-number one, so their results land on whole units
 * or whole per cents. The standard source supplies the draw from its own engine, which advances
 * with each call.
 */
#include "model/random/randomizer.h"

#include "support/saturate.h"
#include "support/wall_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace Zel::Logic {

namespace {

constexpr double kPercentsInWhole = 100;

// Rounded, because 0.29 * 100 is a hair below 29.
int ToWholePercents(double share)
{
    return Saturate<int>(std::round(share * kPercentsInWhole));
}

} // namespace

int Randomizer::Evaluate(int from, int to)
{
    // In 64 bits, because the distance between two ints may not fit in an int.
    const std::int64_t span = std::abs(std::int64_t{to} - from);
    // There are span + 1 outcomes: for 1 to 6 a draw of 0.5 gives 0.5 * 6 = 3 steps, hence 4. The
    // minimum keeps the result from passing `to` should the product round up to span + 1.
    const std::int64_t steps = std::min(Saturate<std::int64_t>(Evaluate() * static_cast<double>(span + 1)), span);
    return static_cast<int>(to >= from ? from + steps : from - steps);
}

float Randomizer::Evaluate(double from, double to)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped while still a double, since converting a value beyond the range of float is
    // undefined.
    return static_cast<float>(std::clamp(from + (to - from) * Evaluate(), -kLargest, kLargest));
}

Parameter Randomizer::Evaluate(const BaseParameterRange<Parameter>& range)
{
    const int amount = Evaluate(Saturate<int>(range.min.value), Saturate<int>(range.max.value));
    return {range.min.type, static_cast<double>(amount)};
}

ParameterPercents Randomizer::Evaluate(const BaseParameterRange<ParameterPercents>& range)
{
    // A range of 0.05 to 0.1 becomes 5 to 10; a draw of 0.5 picks 8, returned as 0.08.
    const int percents = Evaluate(ToWholePercents(range.min.value), ToWholePercents(range.max.value));
    return {range.min.type, percents / kPercentsInWhole};
}

// Kept out of the header, so that its many users need not compile <random>.
struct StandartRandomizer::Generator {
    std::mt19937 engine{static_cast<std::uint32_t>(Saturate<std::int64_t>(WallClock::Now()))};
    std::uniform_real_distribution<double> distribution;
};

StandartRandomizer::StandartRandomizer() : _generator(std::make_unique<Generator>()) {}

// Defaulted here because unique_ptr needs the complete Generator to delete it.
StandartRandomizer::~StandartRandomizer() = default;

double StandartRandomizer::Evaluate()
{
    return _generator->distribution(_generator->engine);
}

std::shared_ptr<Randomizer> StandartRandomizer::Clone() const
{
    return std::make_shared<StandartRandomizer>();
}

} // namespace Zel::Logic
