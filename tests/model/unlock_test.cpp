/*
 * Checks the sum of what a hero still lacks for an item, including the items that grant the
 * businesses it needs. The search goes from need to grantor and on to that grantor's needs, adding
 * prices, and money the hero owns is taken off the total. Shared needs and cycles must not be
 * charged twice.
 */
#include "model/unlock/unlock_manager.h"
#include "tests/model/hero.h"

namespace Zel::Logic {

namespace {

struct Unlocking : testing::Test, Hero {
    UnlockRequirements Ask(const std::string& name, std::vector<UnlockInfo> items) const
    {
        // A new manager is made for each question, from the hero's present state.
        return UnlockManager(parameters, businesses, levels, std::move(items)).GetInfo(name).requirements;
    }

    // An item that grants the business of its own name.
    static UnlockInfo Grantor(const std::string& name, double price, std::vector<Business> needs)
    {
        return {{{{Pont, price}}, std::move(needs)}, {name}, name};
    }
};

TEST_F(Unlocking, ShowsWhatIsStillLackingOnTheWholeWay)
{
    const std::vector<UnlockInfo> items = {
        {{{{Pont, 60}}, {{"story", 0}}, 2}, {"story", 1}, "story2"},
        {{{{Pont, 100}}, {{"story", 1}}, 3}, {"story", 2}, "story3"},
    };
    businesses->Upgrade({"story", 0});
    player->level = 2;
    player->pont = 50;
    const UnlockRequirements far = Ask("story3", items);
    EXPECT_EQ(far.level, 3);
    EXPECT_THAT(far.businesses, ElementsAre(Business{"story", 1}));
    // Both steps cost 60 + 100 = 160, and the 50 owned leave 110. The business at level 0 is owned
    // already and is not listed.
    EXPECT_THAT(far.currency, ElementsAre(Parameter{Pont, 110}));

    businesses->Upgrade({"story", 1});
    player->level = 3;
    player->pont = 100;
    // With level 1 of the business owned, the 60 of the first step no longer counts, and 100 is
    // enough. An unknown item has no requirements either, so the answer does not tell it from an
    // unlocked one.
    EXPECT_FALSE(Ask("story3", items).HasRequirements());
    EXPECT_FALSE(Ask("unknown", items).HasRequirements());
}

TEST_F(Unlocking, APrerequisiteReachedByTwoWaysIsChargedOnce)
{
    // Each price fills its own decimal digit, so a double charge would show as a 2. Needs are
    // listed depth first, which puts d after b; no item grants "gift", so it is listed without a
    // price.
    const auto missing = Ask("a", {Grantor("a", 1, {{"b"}, {"c"}}), Grantor("b", 10, {{"d"}}),
                                   Grantor("c", 100, {{"d"}, {"gift"}}), Grantor("d", 1000, {})});
    EXPECT_THAT(missing.currency, ElementsAre(Parameter{Pont, 1111}));
    EXPECT_THAT(missing.businesses, ElementsAre(Business{"b"}, Business{"d"}, Business{"c"}, Business{"gift"}));
}

TEST_F(Unlocking, ACycleEndsWithEachItemChargedOnce)
{
    // b needs a, which is being examined, and also itself; neither adds a price again.
    const auto missing = Ask("a", {Grantor("a", 1, {{"b"}}), Grantor("b", 10, {{"a"}, {"b"}})});
    EXPECT_THAT(missing.currency, ElementsAre(Parameter{Pont, 11}));
}

} // namespace

} // namespace Zel::Logic
