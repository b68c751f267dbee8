/*
 * Checks that a data folder has one holder at a time, whether that is the game, its driver or a
 * launch inside the test process. A child process launches first and pauses, and the others are
 * refused meanwhile. Once the child is killed, a launch succeeds again.
 */
#include "engine/app/fatal_error.h"
#include "tests/common/process.h"
#include "tests/game/game_test.h"

#include <csignal>
#include <unistd.h>

namespace Zel::Testing {
namespace {

using testing::MatchesRegex;
using Words = std::vector<std::string>;

const Words kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

class DataFolder : public GameTest {};

// The driver is the game without its window: two of them, or one and the game, would save over each other.
TEST_F(DataFolder, TheDriverHoldsItAsTheGameDoes)
{
    WriteSave(QuietGame());
    Process driver([this] {
        Launch();
        std::fputs("launched", stderr);
        pause();
        return EXIT_SUCCESS;
    });
    // Ends early if the child dies, so the next line shows its message instead of "launched".
    ASSERT_TRUE(Eventually([&] { return !driver.GetErrors().empty() || driver.HasEnded(); }));
    ASSERT_EQ(driver.GetErrors(), "launched");

    const Words folder = {"--data-dir", _data.GetPath()};
    for (const Words& command : {Words{BRINDLEFOX_PROGRAM}, Words{BRINDLEFOX_DRIVER}}) {
        Words line = command;
        line.insert(line.end(), folder.begin(), folder.end());
        Process other(line, kNoDisplay);
        EXPECT_EQ(other.Wait(), EXIT_FAILURE) << command[0];
        EXPECT_THAT(other.GetErrors(), MatchesRegex("[a-z]+: [^\n]*already open[^\n]*\n")) << command[0];
    }
    EXPECT_THROW(Launch(), Engine::FatalError);

    // SIGKILL leaves the child no chance to tidy up, and Wait returns once it is gone.
    driver.Signal(SIGKILL);
    driver.Wait();
    EXPECT_NO_THROW(Launch()) << "the lock goes with the process that held it";
}

} // namespace
} // namespace Zel::Testing
