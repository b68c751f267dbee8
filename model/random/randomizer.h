#pragma once

#include "model/parameters/parameter.h"

#include <memory>

namespace Zel::Logic {

// A source of chance. Every draw derives from one call of Evaluate(), so a fixed source makes the rules deterministic.
class Randomizer {
public:
    virtual ~Randomizer() = default;

    // In [0, 1).
    virtual double Evaluate() = 0;
    // A new source of the same kind, not a copy of this one's state.
    virtual std::shared_ptr<Randomizer> Clone() const = 0;

    // A whole number between the two, in either order, both included.
    int Evaluate(int from, int to);
    float Evaluate(double from, double to);
    // A whole amount.
    Parameter Evaluate(const BaseParameterRange<Parameter>& range);
    // A whole number of per cents.
    ParameterPercents Evaluate(const BaseParameterRange<ParameterPercents>& range);

    // Picks an element with a chance in proportion to its weight; `last` only for an empty range.
    template <typename Iterator, typename Weight>
    Iterator Evaluate(Iterator first, Iterator last, Weight weight)
    {
        double total = 0;
        for (auto element = first; element != last; ++element) {
            total += weight(*element);
        }

        const double target = total * Evaluate();
        double reached = 0;
        for (auto element = first; element != last; ++element) {
            reached += weight(*element);
            if (target <= reached) {
                return element;
            }
        }
        return first;
    }

    // Picks any element with the same chance.
    template <typename Iterator>
    Iterator Evaluate1(Iterator first, Iterator last)
    {
        return Evaluate(first, last, [](const auto&) { return 1.0; });
    }
};

// The source for play: a Mersenne twister seeded with the wall clock's current second.
class StandartRandomizer final : public Randomizer {
public:
    StandartRandomizer();
    ~StandartRandomizer() override;

    using Randomizer::Evaluate;
    double Evaluate() override;
    std::shared_ptr<Randomizer> Clone() const override;

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

// The source for forecasts: every draw is 0.
class ZeroRandomizer final : public Randomizer {
public:
    using Randomizer::Evaluate;
    double Evaluate() override { return 0; }
    std::shared_ptr<Randomizer> Clone() const override { return std::make_shared<ZeroRandomizer>(); }
};

} // namespace Zel::Logic
