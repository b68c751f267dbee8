/*
 * Counts the frames that allocate memory while the main scene, and then an open list, stand idle,
 * and allows a few of them in 300. Frames are counted, not single allocations.
 */
#include "tests/common/allocations.h"
#include "tests/game/game_test.h"

namespace Zel::Testing {

namespace {

using Idling = GameTest;

// Those in which a gesture of the hero begins or a text changes.
constexpr int kEventfulFrames = 4;

TEST_F(Idling, NearlyEveryFrameOfTheHomeAndOfAListAllocatesNothing)
{
    if (!CanCountAllocations()) {
        GTEST_SKIP() << "needs the address sanitizer";
    }
    const auto countFramesThatAllocate = [this](int frames) {
        int count = 0;
        for (int frame = 0; frame < frames; ++frame) {
            count += CountAllocations([this] {
                         _game->RunFrames();
                         _game->Draw();
                     }) > 0;
        }
        return count;
    };
    Play(QuietGame());
    // A count above zero also proves that the counter sees the game's allocations; otherwise the
    // limits below would hold for nothing.
    EXPECT_GT(countFramesThatAllocate(60), 0) << "the first frames fill the caches";
    EXPECT_LE(countFramesThatAllocate(300), kEventfulFrames) << "at home";

    PlayItem("work1");
    // Left out of the count, so that the turn and the new page can settle first.
    countFramesThatAllocate(180);
    EXPECT_LE(countFramesThatAllocate(300), kEventfulFrames) << "in a list, while energy comes back";
}

} // namespace

} // namespace Zel::Testing
