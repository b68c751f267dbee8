/*
 * Plays the game with analytics sent to a file in the test's data folder, then compares the lines
 * read back, one JSON object per event. ElementsAre checks the order as well as the content, so a
 * stray or repeated event fails too. The last test starts no game and calls the analytics object
 * directly.
 */
#include "engine/platform/files.h"
#include "services/analytics/analytics.h"
#include "tests/common/environment_variable.h"
#include "tests/game/game_test.h"
#include "tools/bot/bot.h"

#include <sstream>

namespace Zel::Testing {
namespace {

using namespace testing;

constexpr auto kScreen = R"({"screen":"MainScreen"})";

std::string Event(const std::string& action, const std::string& label = "")
{
    // The strings are pasted in as they are, so a caller must pass a label already escaped.
    return R"({"category":"progress","action":")" + action + R"(","label":")" + label + R"(","value":0})";
}

class Analytics : public GameTest {
protected:
    std::vector<std::string> ReadLines() const
    {
        // A file that can't be read counts as empty and gives no lines.
        std::istringstream file(Engine::Files::ReadFile(_path).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::string _path = _data.GetPath("analytics.jsonl");
    // Must stay below _path, since members are initialised in order of declaration and this one
    // reads it.
    EnvironmentVariable _variable{"BRINDLEFOX_ANALYTICS_FILE", _path};
};

TEST_F(Analytics, ALostGameReportsTwoWarningsTheLossAndTheRestart)
{
    SetRows("items.csv", "work1;-100%L;;;;1;;");
    Play(QuietGame());
    for (int turn = 1; turn <= 7; ++turn) {
        PlayItem("work1");
        // The two warnings come up after turns 4 and 6 and must be closed before the next item can
        // be played; turn 7 brings the loss.
        if (turn == 4 || turn == 6) {
            TapWhenReady("CloseButton");
        }
        _game->Wait(1.5);
    }
    TapClick("Restart");
    _game->Wait(1);
    EXPECT_THAT(ReadLines(), ElementsAre(kScreen, Event("warning1"), Event("warning2"), Event("wasted"),
                                         Event("startagain", "wasted"), kScreen));
}

TEST_F(Analytics, OneTurnCanReportTheLastEnergyALevelAndAFriend)
{
    SavedState save = QuietGame();
    save.energy = 2;
    save.experience = 45;
    save.player.pont = 1000;
    Play(save);
    PlayItem("love1");
    _game->Wait(1.5);
    PlayItem("friend1");
    _game->Wait(60);
    // The second start adds its screen line after the earlier ones, so the log has to survive a
    // restart.
    Play();
    EXPECT_THAT(ReadLines(), ElementsAre(kScreen, Event("nomoves"), Event("achieved", "level2"),
                                         Event("addfriend", "friend1"), kScreen));
}

TEST_F(Analytics, ANewPlayerReportsTheBusinessTutorialOnce)
{
    Launch();
    Drive::Bot player(*_game);
    for (int turn = 0; turn < 60; ++turn) {
        player.MakeTurn();
    }
    // Three tutorials are finished here, yet just one may be reported.
    ASSERT_THAT(ReadSave().finishedTutorials, IsSupersetOf({"Start", "Friend", "Business"}));
    EXPECT_THAT(ReadLines(), Contains(Event("achieved", "tutorial")).Times(1));
    EXPECT_THAT(ReadLines(), Contains(Event("addfriend", "friend1")).Times(1));
}

TEST_F(Analytics, AFileThatCannotBeWrittenDoesNotStopTheGame)
{
    const EnvironmentVariable nowhere("BRINDLEFOX_ANALYTICS_FILE", _data.GetPath("missing/analytics.jsonl"));
    Play(QuietGame());
    EXPECT_TRUE(_game->Find("BottomBar"));
}

TEST_F(Analytics, NamesMustMatchExactlyAndAreEscaped)
{
    const auto file = std::make_shared<UI::AnalyticsFile>();
    file->Initialise();
    UI::GoogleAnalytics analytics(file);
    for (const char* sequence : {"business", "Start", "Business2", "Business"}) {
        analytics.TutorialSequenceFinished(sequence);
    }
    // Only the last two begin with "friend", so only they are reported. In the last, the quote and
    // the line break must come out as two characters each, or ReadLines would split the event, and
    // the invalid byte as U+FFFD.
    for (const char* item : {"frien", "myfriend", "friend", "friend\"\n\xFF"}) {
        analytics.Item(item);
    }
    EXPECT_THAT(ReadLines(), ElementsAre(Event("achieved", "tutorial"), Event("addfriend", "friend"),
                                         Event("addfriend", "friend\\\"\\n\uFFFD")));
}

} // namespace
} // namespace Zel::Testing
