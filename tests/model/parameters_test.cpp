/*
 * Checks the rules that keep a hero's numbers within bounds: caps on stats, money that stays
 * finite, the dollar safe, experience turning into levels, and the count of turns that loses the
 * game. Changes go in through the parameter component, while some tests set the player's fields
 * directly to prepare a state. In the losing tests one zero-turn counter is shared by the
 * detector, which reads it, and the restorer, which starts it afresh.
 */
#include "model/losing/parameter_restorer.h"
#include "model/parameters/safe.h"
#include "tests/model/hero.h"

namespace Zel::Logic {

namespace {

TEST(Parameters, SaveNamesAreExact)
{
    const std::pair<ParameterType, std::string> names[] = {
        {None, ""},     {Love, "Love"},     {School, "School"},   {Authority, "Authority"},
        {Pont, "Pont"}, {Rubles, "Rubles"}, {Dollars, "Dollars"}, {Experience, "Experience"}};
    for (const auto& [type, name] : names) {
        EXPECT_EQ(ToString(type), name);
        EXPECT_EQ(ToParameterType(name), type);
    }
    // Case matters, and an unknown name gives None just as the empty one does.
    EXPECT_EQ(ToParameterType("love"), None);
}

TEST(Parameters, StatsAreCappedAndMoneyIsNot)
{
    // Stats are held between 0 and the level 0 cap of 100. Money may be set below zero, but NaN is
    // stored as 0, and None reads 0 whatever is set.
    const struct {
        Parameter set;
        double kept;
    } cases[] = {{{Love, 150}, 100},   {{School, -5}, 0},    {{Authority, kNaN}, 0}, {{Rubles, -5}, -5},
                 {{Pont, 1e12}, 1e12}, {{Dollars, kNaN}, 0}, {{None, 7}, 0}};
    for (const auto& [set, kept] : cases) {
        Hero hero;
        hero.parameters->SetParameter(set);
        EXPECT_EQ(hero.Get(set.type), kept) << ToString(set.type);
    }
}

TEST(Parameters, MoneyStaysANumberWhateverIsAddedToIt)
{
    Hero hero;
    hero.player->pont = 40;
    hero.parameters->Add(Parameter{Pont, kNaN});
    EXPECT_EQ(hero.Get(Pont), 40);
    // Infinity is cut to the largest double, and the percentage added next would overflow but
    // leaves it there. Taking an infinite amount away then gives 0, not minus infinity.
    hero.parameters->Add(Parameter{Pont, kInfinity});
    hero.parameters->Add(ParameterPercents{Pont, 3});
    EXPECT_EQ(hero.Get(Pont), std::numeric_limits<double>::max());
    hero.parameters->Add(Parameter{Pont, -kInfinity});
    EXPECT_EQ(hero.Get(Pont), 0);
}

TEST(Safe, LimitsLossesOfDollarsAndNothingElse)
{
    // The safe holds 5000, so the result is the larger of the amount asked and the smaller of 5000
    // and the amount owned. Asking for 3000 of 8000 leaves 5000; asking for 1000 of 3000 leaves
    // 3000, as what lies below the limit cannot be lost. Gains pass unchanged.
    const struct {
        ParameterType type;
        double owned, asked, left;
    } cases[] = {{Dollars, 8000, 6000, 6000}, {Dollars, 8000, 3000, 5000}, {Dollars, 3000, 1000, 3000},
                 {Dollars, 3000, 4000, 4000}, {Dollars, 3000, 7000, 7000}, {Rubles, 3000, 1000, 1000}};
    for (const auto& [type, owned, asked, left] : cases) {
        Hero hero;
        hero.parameters->SetParameter({type, owned});
        SafeParameterComponentDecorator(hero.parameters, std::make_shared<Safe>(Safe{5000}))
            .SetParameter({type, asked});
        EXPECT_EQ(hero.Get(type), left) << owned << " to " << asked;
    }
}

TEST(Levels, ExperienceCarriesOverAndALevelUpRefillsTheStats)
{
    // Each row starts from 90 experience. Gaining 300 makes 390, which pays 100 and 250 for two
    // levels and leaves 40 of the next 400, or 0.1. Gaining 700 pays for all three levels; the top
    // one needs 0 and counts as complete. Its stats keep the caps of the last row, so authority
    // stays at 152.
    const struct {
        double gained;
        int level;
        double left, needed, completion;
        LimitedValue authority;
    } cases[] = {{9, 0, 99, 100, 0.99, {0, 100}},
                 {10, 1, 0, 250, 0, {120, 120}},
                 {300, 2, 40, 400, 0.1, {152, 152}},
                 {700, 3, 40, 0, 1, {152, 152}},
                 {-500, 0, 0, 100, 0, {0, 100}}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.gained);
        Hero hero;
        hero.parameters->SetParameter({Experience, 90});
        hero.parameters->Add(Parameter{Experience, expected.gained});
        EXPECT_EQ(hero.player->level, expected.level);
        EXPECT_EQ(hero.Get(Experience), expected.left);
        EXPECT_EQ(hero.parameters->GetPercentsBase(Experience).value, expected.needed);
        EXPECT_DOUBLE_EQ(hero.levels->GetNextLevelCompletion(), expected.completion);
        EXPECT_EQ(hero.player->authority, expected.authority);
    }
}

TEST(Levels, TheTopLevelGathersNoExperience)
{
    Hero hero;
    hero.levels->AddExperience(30);
    // The jump to the top drops the 30 gained before, and the 50 added afterwards is ignored.
    hero.levels->SetLevel(hero.levels->GetMaxLevel());
    hero.levels->AddExperience(50);
    EXPECT_EQ(hero.Get(Experience), 0);
}

struct Losing : testing::Test, Hero {
    std::shared_ptr<ZeroParameterDetector> runs = std::make_shared<ZeroParameterDetector>(
        parameters, std::vector<ZeroParameterDetector::Node>{{Love, 0}, {School, 0}, {Authority, 0}});
    FailDetector detector{runs};

    // Each turn adds one to the run of every listed stat that is at zero and ends the run of the
    // others.
    void Play(int turns)
    {
        while (turns-- > 0) {
            detector.MakeTurn("");
        }
    }
};

TEST_F(Losing, TakesSevenTurnsInARowWithTheSameStatAtZero)
{
    EXPECT_EQ(detector.GetDaysLeft(), kMaxInt);
    player->love.value = 1;
    Play(4);
    // School and Authority are level at four turns; the one listed first is reported.
    EXPECT_EQ(detector.GetParameter(), std::pair(School, 4));

    player->school.value = 1;
    Play(2);
    EXPECT_EQ(runs->GetZeroTurns(School), 0);
    // Authority has now been at zero for six turns, and School's recovery does not shorten that
    // run.
    EXPECT_EQ(detector.GetDaysLeft(), 1);
    EXPECT_FALSE(detector.IsFailed());

    Play(1);
    EXPECT_EQ(detector.GetParameter(), std::pair(Authority, 7));
    EXPECT_TRUE(detector.IsFailed());
}

TEST_F(Losing, ARescueRaisesLowStatsAndGivesAFreshWeek)
{
    const ShopActionFactory rewards(std::make_shared<ParameterRestorer>(runs, player));
    const struct {
        // The share is of the stat's cap and raises without lowering: 0.5 lifts Love to 50 but
        // leaves School at 70, and 2 stops at 100. A share of 0 leaves Love at 0 and still ends
        // the danger, so each row begins a new run of seven turns.
        double share, low, high;
    } cases[] = {{0, 0, 70}, {0.5, 50, 70}, {2, 100, 100}};
    for (const auto& [share, low, high] : cases) {
        player->love.value = 0;
        player->school.value = 70;
        Play(7);
        rewards.RestoreStats(share)->Perform();
        EXPECT_EQ(std::pair(Get(Love), Get(School)), std::pair(low, high));
        EXPECT_EQ(detector.GetDaysLeft(), FailDetector::kNoDanger);
    }
}

} // namespace

} // namespace Zel::Logic
