/*
 * Plays games in which a stat stands at zero, and checks the warnings, the losing dialog, and what
 * a video or a restart leaves in the save. A test builds its save with AtZero(), starts it with
 * Play(), makes turns by tapping, and then looks at the node tree or the written save. The second
 * fixture puts a probe into the dialog's scene, so that its tests can also take objects out of the
 * dialog's container. Those tests must lose a game first, because the probe comes with the dialog.
 */
#include "data/save/game_saver.h"
#include "dialogs/fail/alert_dialog.h"
#include "dialogs/fail/fail_dialog.h"
#include "engine/platform/files.h"
#include "engine/scene_file/reader_registry.h"
#include "model/game/game.h"
#include "tests/common/environment_variable.h"
#include "tests/game/container_probe.h"
#include "tests/game/game_test.h"

#include <sstream>

namespace Zel::Testing {
namespace {

using namespace testing;
using enum Logic::ParameterType;

constexpr auto kAlertButton = "Panel/CloseButton";

class Losing : public GameTest {
protected:
    // A game in which that stat has been at zero for so many turns.
    SavedState AtZero(Logic::ParameterType stat, int turns) const
    {
        SavedState save = QuietGame();
        (stat == Love ? save.player.love : stat == School ? save.player.school : save.player.authority).value = 0;
        // Only runs that the quiet game already lists are set; a stat missing from the list gets
        // no entry here.
        for (auto& [type, run] : save.zeroRuns) {
            run = type == stat ? turns : 0;
        }
        return save;
    }

    void WaitForNewScene()
    {
        // The wait has to outlast the fade. A failed assertion leaves only this helper, and the
        // calling test goes on.
        _game->Wait(0.6);
        ASSERT_FALSE(_game->GetDirector().IsInTransition());
    }
};

TEST_F(Losing, EachStatHasItsOwnWarningsAndItsOwnEnd)
{
    // Runs of 4 and 6 turns bring a speaker with a bubble. A run of 7 is the end, which has no
    // speaker, and the null pointer sends the check to the dialog's text instead.
    const struct {
        Logic::ParameterType stat;
        int turns;
        const char* speaker;
        const char* text;
    } cases[] = {
        {Love, 4, "Гокс", "Мирлана приехала"},        {Love, 6, "Мирла", "совсем чужим"},
        {School, 4, "Орвена", "Через три дня"},       {School, 6, "Орвена", "уже приехала"},
        {Authority, 4, "Крул", "совсем обмяк"},       {Authority, 6, "Крул", "шевели мозгами"},
        {Love, 7, nullptr, "уезжает навсегда"},       {School, 7, nullptr, "с позором,\nвыдав"},
        {Authority, 7, nullptr, "в лесу\nпод дулом"},
    };
    for (const auto& [stat, turns, speaker, text] : cases) {
        SCOPED_TRACE(text);
        Play(AtZero(stat, turns));
        EXPECT_THAT(TextOf(speaker ? "Bubble/Label" : "FailDialog/Text"), HasSubstr(text));
        if (speaker) {
            EXPECT_EQ(TextOf("Char/Name"), speaker);
        }
    }
}

TEST_F(Losing, AWeekAtZeroWarnsTwiceAndEndsInADialogThatARelaunchDoesNotEscape)
{
    SetRows("items.csv", "work1;+40Rub;;;;1;;");
    Play(AtZero(Love, 2));
    // The variable is the length of the run after the play: the save holds 2, so the first item
    // makes it 3. Warnings are due at 4 and 6, and the item played after the loop makes the
    // seventh turn.
    for (int turn = 3; turn < 7; ++turn) {
        PlayItem("work1");
        _game->Wait(1.5);
        const bool isWarned = _game->Find("Char/Bubble").has_value();
        ASSERT_EQ(isWarned, turn == 4 || turn == 6) << turn;
        if (isWarned) {
            TapWhenReady(kAlertButton);
            _game->Wait(1.5);
        }
    }
    PlayItem("work1");
    ASSERT_TRUE(WaitFor("FailDialog"));

    // No save is passed, so this launch goes on from what the lost game left on the disk.
    Play();
    // Among the buttons that take touches, only the restart and the video may be left, so no other
    // button leads back into the lost game.
    for (const Drive::NodeInfo& node : _game->Tree()) {
        if (node.takesTouch && node.className == "Button") {
            EXPECT_TRUE(node.click == "Restart" || node.Matches("FailDialog/VideoButton/Button")) << node.path;
        }
    }
    EXPECT_TRUE(_game->Find("FailDialog"));
}

TEST_F(Losing, ASaveCannotStopAStatFromBeingWatched)
{
    SetRows("items.csv", "work1;+40Rub;;;;1;;");
    // None of these lists has a run for Love: one is empty, two name only a parameter that is not
    // watched, and one holds just the other two stats.
    const SavedState::Runs cases[] = {{}, {{None, 6}}, {{Rubles, 6}}, {{School, 2}, {Authority, 0}}};
    for (const SavedState::Runs& runs : cases) {
        SCOPED_TRACE(runs.size());
        SavedState save = AtZero(Love, 0);
        save.zeroRuns = runs;
        Play(save);
        int turns = 0;
        // The limit of 8 ends the loop if the game is never lost, and the count below then fails.
        while (!Shows("FailDialog") && turns < 8) {
            PlayItem("work1");
            ++turns;
            _game->Wait(1.5);
            if (turns == 1) {
                // One turn puts the list in order: Love is added with 1, foreign entries are gone,
                // and School falls from 2 to 0 because its value is not zero.
                EXPECT_THAT(SaveNow().zeroRuns, ElementsAre(Pair(Love, 1), Pair(School, 0), Pair(Authority, 0)));
            }
            if (Shows("Char/Bubble")) {
                TapWhenReady(kAlertButton);
                _game->Wait(1.5);
            }
        }
        // The missing run counts from 0, so the loss comes on the seventh turn whatever the save
        // claimed.
        EXPECT_EQ(turns, 7);
    }
}

TEST_F(Losing, AVideoRestoresAWarnedGameAndOnlyRevivesALostOne)
{
    // After 6 turns the game is only warned, and the video lifts Love to 50. After 7 it is lost,
    // and Love stays at 0, but the runs are cleared in both cases.
    for (const auto& [turns, love] : {std::pair{6, 50}, {7, 0}}) {
        Play(AtZero(Love, turns));
        WatchVideo();
        ASSERT_TRUE(WaitUntilGone("VideoButton"));
        // The extra time would let a button that comes back be noticed.
        _game->Wait(2);

        EXPECT_FALSE(_game->Find("VideoButton"));
        EXPECT_EQ(ReadSave().player.love.value, love);
        EXPECT_THAT(ReadSave().zeroRuns, Each(Pair(_, 0)));
    }
}

TEST_F(Losing, RestartingKeepsOnlyWhatOutlivesAGame)
{
    // The values differ from those expected of a new game, so each check can tell a kept field
    // from a reset one.
    SavedState lost = AtZero(School, 7);
    lost.turn = 321;
    lost.player.rubles = 9000;
    lost.businesses.push_back({"business1", 0, 0});
    lost.energy = 42;
    lost.bonusDay = 3;
    lost.pets = {"cat"};
    lost.switches = {true, false};
    Play(lost);
    TapClick("Restart");
    WaitForNewScene();
    EXPECT_FALSE(_game->Find("FailDialog"));
    Quit();

    const SavedState save = ReadSave();
    EXPECT_EQ(save.turn, 0);
    EXPECT_EQ(save.player.rubles, 0);
    EXPECT_EQ(save.player.school.value, 100);
    EXPECT_THAT(save.businesses, ElementsAre(Field(&Logic::Business::name, "story")));
    EXPECT_EQ(save.energy, lost.energy);
    EXPECT_EQ(save.bonusDay, lost.bonusDay);
    EXPECT_EQ(save.bonusTime, lost.bonusTime);
    EXPECT_EQ(save.pets, lost.pets);
    EXPECT_EQ(save.switches, lost.switches);
    EXPECT_THAT(save.finishedTutorials, UnorderedElementsAreArray(lost.finishedTutorials));
}

// The fail dialog with a "Probe" in it, which hands the test the dialog's container.
class LosingProbed : public Losing {
protected:
    LosingProbed()
    {
        // This item takes away instead of earning, so that a new game that starts with 100 Love
        // can be lost by playing it too.
        SetRows("items.csv", "work1;-100%L;;;;1;;");
        ReplaceScene("FailDialog/Dialog", R"(<FailDialog size="100% 100%"><include file="_dialog.xml"/><Probe/>
            <Button name="Panel" style="red" center="50% 50%" click="Restart"/></FailDialog>)");
    }

    static bool IsReadyToRestart(const Drive::NodeInfo& node) { return node.takesTouch && node.click == "Restart"; }

    void PlayProbed(SavedState save)
    {
        // Energy outlives a restart, so this amount has to last for all the games that one test
        // loses.
        save.energy = 300;
        Play(save);
        // The reader must be known before Lose() brings up the dialog, whose scene holds the
        // Probe.
        Engine::ReaderRegistry::Register("ProbeReader", &Engine::GetReader<ContainerProbe>);
        Lose();
    }

    // Plays the ruinous item, and closes the warnings, until the game is lost.
    void Lose()
    {
        // Either button will do, so the loop need not know whether a warning is open.
        const auto ready = [](const Drive::NodeInfo& node) {
            return node.takesTouch && (node.Matches("work1/Button") || node.Matches(kAlertButton));
        };
        OpenList("work");
        for (int step = 0; step < 100 && !_game->Find("FailDialog"); ++step) {
            if (const auto button = _game->Find(ready)) {
                _game->Tap(button->GetCenter());
            }
            _game->Wait(0.4);
        }
        ASSERT_TRUE(_game->Find("FailDialog"));
    }

    template <class T>
    static std::shared_ptr<T> Resolve()
    {
        // The probe holds the container weakly, so this may be called only while a dialog's
        // container is alive.
        return ContainerProbe::container.lock()->resolve<T>();
    }
};

TEST_F(LosingProbed, AfterRestartTheLostGameIsNeverSavedAgain)
{
    PlayProbed(AtZero(Love, 5));
    // Held on purpose beyond the restart, to save the lost game once more when the new one is
    // already on the disk.
    const auto lostGameSaver = Resolve<UI::IGameSaver>();
    TapClick("Restart");
    ASSERT_TRUE(_game->GetDirector().IsInTransition());

    _game->Away(1);
    EXPECT_EQ(ReadSave().player.love.value, 100);
    lostGameSaver->Save();
    EXPECT_EQ(ReadSave().player.love.value, 100);
}

// The scene change that a restart begins takes no touches, so neither a tap that comes in the same frame nor one
// during the fade, once the new game has saved itself, gives up the new game.
TEST_F(LosingProbed, ASecondTapOnRestartDoesNothing)
{
    const std::string reports = _data.GetPath("analytics.jsonl");
    const EnvironmentVariable analytics("BRINDLEFOX_ANALYTICS_FILE", reports);
    PlayProbed(AtZero(Love, 5));
    ASSERT_TRUE(_game->WaitUntil([this] { return _game->Find(IsReadyToRestart).has_value(); }, 2));
    // The place is kept because the later taps must land there whether or not the button still
    // exists.
    const Engine::Vec2 restart = _game->Find(IsReadyToRestart)->GetCenter();
    Engine::Director& director = _game->GetDirector();
    director.BeginTouch(director.ToWorld(restart));
    _game->RunFrames();
    director.EndTouch(director.ToWorld(restart));
    // No frame runs between the first release and this second tap.
    director.BeginTouch(director.ToWorld(restart));
    director.EndTouch(director.ToWorld(restart));
    _game->Away(1);
    _game->Tap(restart);
    WaitForNewScene();

    EXPECT_EQ(ReadSave().player.love.value, 100);
    std::istringstream reported(Engine::Files::ReadFile(reports).value_or(""));
    std::vector<std::string> restarts;
    for (std::string line; std::getline(reported, line);) {
        if (line.find("startagain") != std::string::npos) {
            restarts.push_back(line);
        }
    }
    EXPECT_THAT(restarts, SizeIs(1));
}

TEST_F(LosingProbed, AWarningWithoutALineMakesNoDialog)
{
    PlayProbed(AtZero(Love, 5));
    const auto alerts = Resolve<UI::IAlertDialogFactory>();
    // This call proves that the factory can make a dialog, so the null results below come from the
    // changed arguments.
    EXPECT_NE(alerts->Create(3, Love), nullptr);
    EXPECT_EQ(alerts->Create(2, Love), nullptr);
    EXPECT_EQ(alerts->Create(3, Pont), nullptr);
}

TEST_F(LosingProbed, TwentyRestartsLeaveNothingOfTheOldGames)
{
    PlayProbed(AtZero(Love, 5));
    std::optional<std::size_t> nodesOfANewGame;
    // The resolved pointers are temporaries and only weak ones are stored, so the test itself
    // keeps nothing of the old game alive.
    for (int restart = 0; restart < 20; ++restart) {
        // One from each container. The application's container of the launch lasts as long as the program.
        std::vector<std::weak_ptr<void>> old = {ContainerProbe::container, Resolve<UI::IGameSaver>(),
                                                Resolve<Logic::Game>()};
        if (restart > 0) {
            old.push_back(Resolve<Kovo::AppNotificationManager>());
        }
        TapClick("Restart");
        WaitForNewScene();
        ASSERT_THAT(old, Each(Truly([](const auto& object) { return object.expired(); }))) << "restart " << restart;
        const std::size_t nodes = _game->Tree().size();
        // The first round compares the count with itself, and each later one with the round
        // before.
        ASSERT_EQ(nodes, nodesOfANewGame.value_or(nodes));
        nodesOfANewGame = nodes;
        // An assertion that fails in Lose() leaves only that function, so the loop has to be
        // stopped here.
        ASSERT_NO_FATAL_FAILURE(Lose());
    }
}

} // namespace
} // namespace Zel::Testing
