/*
 * Lets simulated players play on the baked tables and holds the turns they took to fixed bounds.
 */
#include "support/container.h"
#include "tests/common/resource_folders.h"
#include "tools/balance/play_through.h"

#include <gtest/gtest.h>

namespace Zel::Balance {

namespace {

class Pacing : public testing::Test {
protected:
    std::shared_ptr<Container> tables = LoadTables(Testing::GetBakedResources());
};

TEST_F(Pacing, ASensiblePlayerReachesTheLastRoomWithoutADullStretch)
{
    const PlayThrough game = Play(tables, PlayerKind::Sensible, /*seed=*/1);

    // The next lines dereference `wonAt`, so a game that was not won has to stop here.
    ASSERT_TRUE(game.wonAt);
    EXPECT_GE(*game.wonAt, 1500);
    EXPECT_LE(*game.wonAt, 2500);
    EXPECT_LE(game.firstLevelUp.value(), 10);
    EXPECT_LE(game.purchases.at("friend1"), 20);
    EXPECT_LE(game.purchases.at("business1"), 50);
    EXPECT_LE(game.longestDullStretch, 80);
    EXPECT_GT(game.exchanges, 0);
    // The purchases must match in both directions: an item that grants a business was bought, and
    // one that grants none was not. "story1" grants one but must be absent too.
    for (const auto& item : tables->resolve<Composition::GameSettings>()->items) {
        const bool mustBeBought = item.GrantsBusiness() && item.name != "story1";
        EXPECT_EQ(game.purchases.contains(item.name), mustBeBought) << item.name;
    }
}

TEST_F(Pacing, NeglectingAnyOneStatLosesWithinAHundredTurns)
{
    for (const int seed : {1, 2, 3}) {
        // A game that is never lost counts as lost at kTurnLimit.
        EXPECT_LE(Play(tables, PlayerKind::Careless, seed).lostAt.value_or(kTurnLimit), 100) << "seed " << seed;
    }
}

} // namespace

} // namespace Zel::Balance
