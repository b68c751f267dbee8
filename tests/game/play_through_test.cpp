/*
 * Lets a bot play the real game from a first launch to the last room, and checks what it met on
 * the way.
 */
#include "tests/game/game_test.h"
#include "tools/bot/bot.h"

namespace Zel::Testing {
namespace {

using PlayThrough = GameTest;

TEST_F(PlayThrough, TapsAloneLeadFromTheFirstLaunchToTheLastRoom)
{
    constexpr int kTurnLimit = 4000;
    Launch();
    Drive::Bot bot(*_game);
    while (!bot.GetSavedGame().IsInLastRoom()) {
        // Without this limit a bot that stopped making progress would loop forever.
        ASSERT_LT(bot.GetTally().turns, kTurnLimit);
        bot.MakeTurn();
        _game->Draw();
    }

    EXPECT_THAT(ReadSave().finishedTutorials, testing::IsSupersetOf({"Start", "Friend", "Business"}));
    EXPECT_GT(bot.GetTally().exchanges, 0);
    EXPECT_GT(bot.GetTally().rests, 0);
    RecordProperty("turns", bot.GetTally().turns);
}

} // namespace
} // namespace Zel::Testing
