/*
 * Checks how a draw from 0 up to 1 becomes a whole number in a range, a weighted pick or a
 * percentage, and how the real randomizer is seeded. Scripted draws make the arithmetic exact, and
 * a replaced clock does the same for the seed.
 */
#include "support/wall_clock.h"
#include "tests/model/hero.h"

namespace Zel::Logic {

namespace {

using Testing::ScriptedRandomizer;

// A draw near the open upper end shows that a range's last unit can be reached but not passed.
constexpr double kAlmostOne = 1 - 1e-15;

TEST(Randomizer, RangesIncludeBothEndsInWholeUnits)
{
    // Bounds are cut to whole numbers first, so 2.7..5.9 means 2..5. A reversed range counts down:
    // 10..5 holds six units, and 0.5 goes three down from 10 to 7. Bounds too large for an int
    // stop at its limits.
    const struct {
        double from, to, draw, drawn;
    } cases[] = {{5, 10, 0, 5},
                 {5, 10, kAlmostOne, 10},
                 {10, 5, 0, 10},
                 {10, 5, 0.5, 7},
                 {3, 3, 0.9, 3},
                 {2.7, 5.9, 0, 2},
                 {2.7, 5.9, kAlmostOne, 5},
                 {-1e30, kInfinity, 0, kMinInt},
                 {-1e30, kInfinity, kAlmostOne, kMaxInt},
                 {kNaN, 0, 0.5, 0}};
    for (const auto& [from, to, draw, drawn] : cases) {
        const BaseParameterRange<Parameter> range = {{Rubles, from}, {Rubles, to}};
        EXPECT_EQ(ScriptedRandomizer(draw).Evaluate(range), (Parameter{Rubles, drawn})) << from << ".." << to;
    }
}

TEST(Randomizer, NoPerCentBoundLosesAPoint)
{
    for (int percents = -100; percents <= 100; ++percents) {
        // 0.29 times 100 is slightly below 29 in floating point, so cutting off the fraction would
        // turn 29 per cent into 28.
        const ParameterPercents bound = {Love, percents / 100.0};
        EXPECT_EQ(ZeroRandomizer().Evaluate(BaseParameterRange<ParameterPercents>{bound, bound}), bound) << percents;
    }
}

TEST(Randomizer, APickFollowsTheWeights)
{
    // The draw times the total is compared with the running sum: 0.25 of 4 is exactly 1 and still
    // picks the first. A zero or NaN total falls back to the first; in an empty range that
    // position is also the end and must not be dereferenced.
    const struct {
        std::vector<double> weights;
        double draw;
        int picked;
    } cases[] = {{{1, 3}, 0.25, 0}, {{1, 3}, 0.3, 1},    {{1, 0, 1}, 0.6, 2},
                 {{0, 0}, 0.9, 0},  {{kNaN, 1}, 0.9, 0}, {{}, 0.5, 0}};
    for (const auto& [weights, draw, picked] : cases) {
        EXPECT_EQ(ScriptedRandomizer(draw).Evaluate(weights.begin(), weights.end(), std::identity()) - weights.begin(),
                  picked);
    }
}

TEST(Randomizer, TheSecondOfItsMakingDecidesTheSequence)
{
    double now = 5489.2;
    const WallClock::Replacement clock([&] { return now; });
    StandartRandomizer first;
    // The twister's well-known first two outputs for this seed.
    const double expected = (3499211612.0 + 581869302.0 * 0x1p32) * 0x1p-64;
    EXPECT_EQ(first.Evaluate(), expected);

    now = 5489.9;
    // A clone does not continue the sequence of its source but starts one from the clock; 5489.2
    // and 5489.9 share a seed because the fraction is dropped.
    EXPECT_EQ(first.Clone()->Evaluate(), expected);
    now = 5490;
    EXPECT_NE(first.Clone()->Evaluate(), expected);
}

} // namespace

} // namespace Zel::Logic
