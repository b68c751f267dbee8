/*
 * Checks actions and conditions against the hero's state, mostly at the values where the outcome
 * flips. The Hero mixin supplies the factory and the parameters and businesses that its products
 * read and change, so a test sets the state, performs or asks, and looks at the state again.
 */
#include "model/tutorial/tutorial_conditions.h"
#include "tests/model/hero.h"

namespace Zel::Logic {

namespace {

struct Actions : testing::Test, Hero {
    // True or false by level alone: no level is below 0, and the heroes here stay below 9.
    std::unique_ptr<Condition> Constant(bool value) const { return factory.CreateLevelEqualOrGreater(value ? 0 : 9); }
};

// Tasks and forecasts work on clones, so that is what these cases use.
TEST_F(Actions, ChangeAParameterByAnAmountOrAShareAndStopAtZero)
{
    using Range = BaseParameterRange<Parameter>;
    using PercentsRange = BaseParameterRange<ParameterPercents>;
    // Every draw gives the middle. The range from 5 to 10 yields 7.5, which takes 30 to 38 after
    // rounding, and the shares from -0.3 to -0.1 yield -0.2. A chance of 0.5 fails against this
    // draw, while 0.51 succeeds.
    random->SetUsual(0.5);
    const struct {
        std::unique_ptr<Action> action;
        Parameter before;
        double after;
    } cases[] = {
        {factory.Create(Parameter{Rubles, -50}), {Rubles, 30}, 0},
        {factory.Create(Range{{Rubles, 5}, {Rubles, 10}}), {Rubles, 30}, 38},
        {factory.Create(ParameterPercents{Pont, 0.1}), {Pont, 250}, 275},
        {factory.Create(ParameterPercents{Love, 0.1}), {Love, 20}, 30},
        {factory.Create(ParameterPercents{Experience, 0.5}), {Experience, 10}, 60},
        {factory.Create(PercentsRange{{School, -0.3}, {School, -0.1}}), {School, 50}, 30},
        {factory.CreateRandom(factory.Create(Parameter{Pont, 1}), 0.5), {Pont, 7}, 7},
        {factory.CreateRandom(factory.Create(Parameter{Pont, 1}), 0.51), {Pont, 7}, 8},
    };
    for (const auto& [action, before, after] : cases) {
        parameters->SetParameter(before);
        action->Clone()->Perform();
        EXPECT_DOUBLE_EQ(Get(before.type), after) << ToString(before.type) << ' ' << before.value;
    }
}

TEST_F(Actions, AConditionalActionSeesWhatCameBeforeItInTheSequence)
{
    auto payOrLose = std::make_unique<ConditionalAction>(factory.CreateParameterEqualOrGreater({Pont, 10}),
                                                         factory.Create(Parameter{Pont, -10}),
                                                         factory.CreateBusinessRemove({"shop"}));
    // Cloned before the shop and the pont are set, so the clone has to work on the hero's live
    // state and not on a copy.
    const auto day = Sequence(factory.Create(Parameter{Pont, 6}), std::move(payOrLose)).Clone();
    factory.CreateBusinessUpgrade({"shop"})->Clone()->Perform();
    player->pont = 4;

    // The first day makes 4 into 10, which just pays. A condition judged before the sequence began
    // would see 4 and lose the shop. The second day reaches 6, too little to pay, so the shop goes
    // and the 6 stays.
    day->Perform();
    EXPECT_EQ(Get(Pont), 0);
    EXPECT_TRUE(businesses->HasEqualOrGreater({"shop"}));
    day->Perform();
    EXPECT_EQ(Get(Pont), 6);
    EXPECT_FALSE(businesses->HasEqualOrGreater({"shop"}));
}

TEST_F(Actions, ConditionsHoldUpToTheirExactBounds)
{
    player->level = 2;
    player->rubles = 100;
    // The third value, 31, plays no part in the comparisons below, which name the level alone.
    businesses->Upgrade({"story", 2, 31});
    const struct {
        std::unique_ptr<Condition> holds, fails;
    } cases[] = {
        {factory.CreateLevelEqualOrGreater(2), factory.CreateLevelEqualOrGreater(3)},
        {factory.CreateParameterEqualOrGreater({Rubles, 100}), factory.CreateParameterEqualOrGreater({Rubles, 101})},
        {factory.CreateParameterLess({Rubles, 101}), factory.CreateParameterLess({Rubles, 100})},
        {factory.CreateBusinessEqual({"story", 2}), factory.CreateBusinessEqual({"story", 1})},
        {factory.CreateBusinessEqualOrGreater({"story", 1}), factory.CreateBusinessEqualOrGreater({"story", 3})},
        {factory.CreateBusinessEqualOrGreater({"story", 2}), factory.CreateBusinessEqualOrGreater({"friend1"})},
        {std::make_unique<AndCondition>(Constant(true), Constant(true)),
         std::make_unique<AndCondition>(Constant(true), Constant(false))},
        {std::make_unique<OrCondition>(Constant(false), Constant(true)),
         std::make_unique<OrCondition>(Constant(false), Constant(false))},
        {std::make_unique<NotCondition>(Constant(false)), std::make_unique<NotCondition>(Constant(true))},
    };
    for (const auto& pair : cases) {
        // The difference of the pointers is the index of the failing case.
        EXPECT_TRUE(pair.holds->Clone()->IsAvailable()) << &pair - cases;
        EXPECT_FALSE(pair.fails->Clone()->IsAvailable()) << &pair - cases;
    }
}

TEST_F(Actions, TheTutorialWaitsForALowStatOrAPlayableItem)
{
    const auto items = std::make_shared<Cache<Item>>();
    items->Add({"friend1", nullptr, factory.CreateParameterEqualOrGreater({Pont, 25})});
    const TutorialConditionsFactory conditions(items, player);
    const auto lowStats = conditions.CreateLowStats(0.25);
    const auto firstFriend = conditions.CreateItemAvailable("friend1");

    // A quarter of 100 is 25, and a stat has to be below it to be low. One such stat is enough, as
    // the 24 further down shows.
    player->love.value = player->school.value = player->authority.value = 25;
    EXPECT_FALSE(lowStats->IsAvailable());
    EXPECT_FALSE(firstFriend->IsAvailable());

    player->authority.value = 24;
    player->pont = 25;
    EXPECT_TRUE(lowStats->IsAvailable());
    EXPECT_TRUE(firstFriend->IsAvailable());
    // An item that the cache does not hold counts as not available.
    EXPECT_FALSE(conditions.CreateItemAvailable("friend2")->IsAvailable());
}

} // namespace

} // namespace Zel::Logic
