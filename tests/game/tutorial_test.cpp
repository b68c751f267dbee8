/*
 * Plays the tutorial in the running game as an obedient player would, then compares the tapped
 * buttons and the resulting save with what the lesson should leave. Before makes a save in which
 * one lesson is due, Play starts it, and FollowLesson repeats Obey while the blocker is on screen.
 * The paths that Obey returns are matched in order against kTaps. Settle answers the dialogs
 * outside the lessons, so that ExpectTheGameGoesOn can play one more turn. Game time passes in
 * Wait and RunFrames, so the order of taps and waits is part of what is tested.
 */
#include "tests/game/game_test.h"

#include "flow/controller/game_controller.h"
#include "model/levels/level_manager.h"

#include <limits>
#include <map>
#include <random>

namespace Zel::Testing {
namespace {

using namespace testing;
using Drive::NodeInfo;
using Engine::Vec2;
using Names = std::vector<std::string>;

constexpr auto kBlocker = "TutorialBlocker";
constexpr auto kArrow = "TutorialControl/Arrow";
constexpr auto kNext = "TutorialMessage/NextButton";
constexpr auto kEarningsTab = "BottomBar/SectionButton1";
constexpr auto kNothing = "nothing";
// Longer than any animation between two steps.
constexpr double kPause = 1;
// The order matters: the first test compares this list as a whole with finishedTutorials, which
// the game writes in this order even if it was loaded in another.
const Names kAll = {"Start", "Friend", "Business", "Stats"};

// What each lesson has the player tap.
const std::map<std::string, Names> kTaps = {
    {"Start", {kNext, kNext, kEarningsTab, "Earnings/SectionButton1", "crime1/Button"}},
    {"Friend", {kNext, "Profile/SectionButton1", "friend1/Button", kNext, kNext}},
    {"Business", {kNext, kNext, kEarningsTab, "Earnings/SectionButton2", "business1/Button", kNext}},
    {"Stats", {kNext, kNext, kNext}},
};

// Pointwise passes pairs of the tapped path and the expected one, and fails by itself if the lists
// differ in length. The comparison is left to NodeInfo::Matches, not to string equality.
MATCHER(IsTheNode, "")
{
    return NodeInfo{.path = std::get<0>(arg)}.Matches(std::get<1>(arg));
}

bool Owns(const SavedState& save, const std::string& name)
{
    return Logic::ContainsBusiness(save.businesses, {name});
}

class Tutorial : public GameTest {
protected:
    // A game in which just this lesson is due.
    SavedState Before(const std::string& lesson) const
    {
        SavedState save = QuietGame();
        // A lesson taken off this list comes up once its own condition holds as well, which the
        // branches below arrange. Start needs nothing more.
        std::erase(save.finishedTutorials, lesson);
        if (lesson == "Friend") {
            save.player.pont = 60;
        } else if (lesson == "Business") {
            save.player.rubles = 500;
            save.businesses.push_back({"friend1", 0, 0});
        } else if (lesson == "Stats") {
            // Just under the limit of a low stat. With 25 the lesson does not come, as the test of
            // the shade shows.
            save.player.school.value = 24.9;
        }
        return save;
    }

    // Just under the arrow's tip.
    Vec2 GetPointedPlace() const
    {
        // In these rectangles y grows downwards, so the lower edge is origin.y plus the height: an
        // arrow at y 100 that is 80 high gives 200.
        const Engine::Rect arrow = _game->Get(kArrow).rect;
        return {arrow.Center().x, arrow.origin.y + arrow.size.height + 20};
    }

    // Taps where the arrow points, or else the last button of the dialog on top, and returns that button's path.
    std::string Obey()
    {
        // With an arrow, the button is the one under the pointed place, whether or not it takes
        // touches. Without one it has to take touches, which rules out buttons that a dialog
        // covers.
        const bool isPointing = Shows(kArrow);
        const Vec2 pointed = isPointing ? GetPointedPlace() : Vec2{};
        const auto button = _game->Find([&](const NodeInfo& node) {
            return (node.className == "Button" || node.className == "CheckBox") &&
                   (isPointing ? node.rect.Contains(pointed) : node.takesTouch);
        });
        if (button) {
            // The tap goes to the pointed place itself and not to the button's centre, so an arrow
            // that is slightly off makes the lesson fail here.
            _game->Tap(isPointing ? pointed : button->GetCenter());
        }
        // The wait comes even when nothing was tapped. FollowLesson counts on that: its empty
        // tries let the game move on.
        _game->Wait(kPause);
        return button ? button->path : kNothing;
    }

    Names FollowLesson()
    {
        // The largest size_t means no limit on taps, so the loop ends when the blocker goes or the
        // tries run out. The check below tells these two apart.
        Names taps = FollowLesson(std::numeric_limits<std::size_t>::max());
        EXPECT_FALSE(Shows(kBlocker)) << "stuck after " << PrintToString(taps);
        return taps;
    }

    // Stops after so many taps.
    Names FollowLesson(std::size_t most)
    {
        // Tries without a tap count too. Each try waits for kPause, so a lesson that hangs is
        // given up after some 40 seconds of game time. If no blocker shows after the first pause,
        // the result is empty, which the tests read as "no lesson came".
        constexpr int kTooManyTries = 40;
        Names taps;
        _game->Wait(kPause);
        // A lesson's line waits for the turn that it follows to be over, and there is nothing to tap meanwhile.
        for (int tries = 0; Shows(kBlocker) && taps.size() < most && tries < kTooManyTries; ++tries) {
            if (std::string tapped = Obey(); tapped != kNothing) {
                taps.push_back(std::move(tapped));
            }
        }
        return taps;
    }

    void ObeyUntilArrow()
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(WaitFor(kNext));
        while (Shows(kNext)) {
            Obey();
        }
        ASSERT_TRUE(Shows(kArrow));
    }

    // Answers the game's own dialogs, until the screen is free or the tutorial has it.
    void Settle()
    {
        // The tab at the bottom takes touches again once no dialog or blocker lies over it, so it
        // serves as the sign that the player may act.
        const auto isFree = [this] { return _game->Get(kEarningsTab).takesTouch; };
        _game->Wait(2);
        for (int dialogs = 0; dialogs < 20 && !isFree() && !Shows(kBlocker); ++dialogs) {
            Obey();
            _game->Wait(kPause);
        }
    }

    void ExpectTheGameGoesOn()
    {
        Settle();
        // A game that is stuck would leave the turn as it was, and one that plays the item twice
        // would add two.
        const int turn = SaveNow().turn;
        PlayItem("school1");
        EXPECT_EQ(ReadSave().turn, turn + 1);
    }
};

TEST_F(Tutorial, LeadsANewPlayerThroughAllFourLessons)
{
    _options.size = {768, 1024};
    Play();
    Names finished;
    // Each pass either follows one lesson or plays one item, and the limit of 60 ends a game in
    // which some lesson does not come up.
    for (int turns = 0; turns < 60 && finished != kAll; ++turns) {
        Settle();
        const SavedState before = SaveNow();
        if (Shows(kBlocker)) {
            const Names taps = FollowLesson();
            const SavedState after = SaveNow();
            finished = after.finishedTutorials;
            // What is left after taking away the lessons finished before is what this pass taught.
            // It must be exactly one name, and the ASSERT has to come before learned[0] is read.
            Names learned = finished;
            std::erase_if(learned,
                          [&](const auto& name) { return std::ranges::count(before.finishedTutorials, name); });
            ASSERT_THAT(learned, SizeIs(1));
            EXPECT_THAT(taps, Pointwise(IsTheNode(), kTaps.at(learned[0])));
            // The comparison adds 1 or 0: Start, Friend and Business end in a purchase or a crime
            // that takes a turn, while Stats is talk alone.
            EXPECT_EQ(after.turn, before.turn + (learned[0] != "Stats"));
            EXPECT_EQ(after.energy, before.energy) << "the tutorial's turns are free";
        } else if (const auto& hero = before.player; std::min(hero.school.value, hero.authority.value) < 10) {
            // School and authority are brought up to 10 before money is earned: school 8 leads to
            // school1, school 12 with authority 9 to respect1, and 12 with 11 to work1 or crime1.
            PlayItem(hero.school.value < 10 ? "school1" : "respect1");
        } else {
            PlayItem(Owns(before, "friend1") ? "work1" : "crime1");
        }
    }
    EXPECT_EQ(finished, kAll);
    EXPECT_TRUE(Owns(ReadSave(), "business1"));

    // Started again without a save of its own, the game goes on from the one just written, and no
    // lesson may come back.
    Play();
    EXPECT_THAT(FollowLesson(), IsEmpty());
}

TEST_F(Tutorial, QuittingAtAnyStepLeavesAGameThatGoesOn)
{
    for (const auto& [lesson, taps] : kTaps) {
        // Step 0 quits before the first tap, and the last step quits with one tap still to go.
        for (std::size_t step = 0; step < taps.size(); ++step) {
            SCOPED_TRACE(lesson + " after " + std::to_string(step) + " taps");
            Play(Before(lesson));
            ASSERT_TRUE(WaitFor(kNext));
            for (std::size_t tap = 0; tap < step; ++tap) {
                Obey();
            }
            Quit();
            // The saves from Before start at turn 0, so a later turn means that the lesson's item
            // was played. In Friend that is the third tap: after two taps all five are expected
            // again, after three or four none.
            const bool hasBought = ReadSave().turn > 0;

            // The lesson starts over, unless what it sells has been bought.
            Play();
            EXPECT_THAT(FollowLesson(), Pointwise(IsTheNode(), hasBought ? Names() : taps));
            // One turn in total, whether it was played before quitting or in the repeated lesson.
            // Two would mean that the item was sold twice.
            EXPECT_EQ(SaveNow().turn, lesson == "Stats" ? 0 : 1);
            ExpectTheGameGoesOn();
        }
    }
}

TEST_F(Tutorial, LessonsThatAreDueTogetherComeOneAfterAnother)
{
    SavedState save = Before("Friend");
    // A low stat makes Stats due along with Friend, as neither is in the list below.
    save.player.love.value = 5;
    // The names are out of order, "Lost" is no lesson, and "friend" must not pass for "Friend".
    // The game is expected to drop both strangers and sort the rest.
    save.finishedTutorials = {"Business", "Lost", "friend", "Start"};
    Play(save);
    EXPECT_THAT(FollowLesson(), Pointwise(IsTheNode(), kTaps.at("Friend")));
    EXPECT_THAT(SaveNow().finishedTutorials, ElementsAre("Start", "Friend", "Business"));

    // The second lesson does not follow the first directly: FollowLesson has returned with the
    // blocker gone, and Stats comes after the next turn.
    PlayItem("school1");
    EXPECT_TRUE(WaitForText("Смотри за своими показателями"));
}

TEST_F(Tutorial, OnlyAWholeTapOnThePointedControlLeadsOn)
{
    Play(Before("Start"));
    ObeyUntilArrow();
    // Forgets the clicks of the lines gone through so far, so that what is heard from here on
    // belongs to the taps below.
    _audio.effects.clear();

    const Vec2 tab = _game->Get(kEarningsTab).GetCenter();
    const Vec2 otherTab = _game->Get("BottomBar/SectionButton2").GetCenter();
    _game->Tap(otherTab);
    _game->Tap("Settings/Button");
    // One drag starts on the pointed tab and ends elsewhere, the other does the reverse. Neither
    // is a whole tap, so neither may click.
    _game->Drag(tab, otherTab);
    _game->Drag(otherTab, tab);
    _game->Wait(kPause);
    EXPECT_TRUE(Shows("Profile"));
    EXPECT_THAT(_audio.effects, IsEmpty());

    // Between two steps there is no dialog, and the scene must be deaf all the same.
    _game->Tap(tab);
    // These taps follow at once, without the pause that Obey makes, and so fall into the gap
    // before the next step. The one click heard is that of the right tab.
    for (int tap = 0; tap < 30; ++tap) {
        _game->Tap(otherTab);
    }
    EXPECT_THAT(_audio.effects, ElementsAre("Sounds/click.mp3"));
    // Two lines and the tab are done, which leaves the last two of Start's five taps.
    EXPECT_THAT(FollowLesson(), Pointwise(IsTheNode(), Names{"Earnings/SectionButton1", "crime1/Button"}));
}

TEST_F(Tutorial, WhatALineSpeaksOfShinesThroughTheShade)
{
    const Names parts = {"ParameterBar1/Icon",       "ParameterBar2/Icon",       "ParameterBar3/Icon",
                         "BottomBar/SectionButton2", "BottomBar/SectionButton4", "BottomBar/SectionButton0"};
    const auto look = [&] {
        const Engine::Bitmap& frame = _game->Render();
        std::vector<Engine::Color> colors;
        for (const std::string& part : parts) {
            const Vec2 place = _game->Get(part).GetCenter();
            colors.push_back(frame.At(static_cast<int>(place.x), static_cast<int>(place.y)));
        }
        return colors;
    };
    _options.size = {768, 1024};
    SavedState save = Before("Stats");
    // Exactly 25 brings no lesson, so the same scene can be seen without the shade and its colours
    // kept for comparison.
    save.player.school.value = 25;
    Play(save);
    ASSERT_THAT(FollowLesson(), IsEmpty()) << "a quarter is not yet low";
    const auto bright = look();
    const auto listLit = [&] {
        std::string lit;
        for (const Engine::Color color : look()) {
            // One character is added for each part, so lit.size() is the index of the part being
            // compared. "###..." means that the three icons have their full colour and the three
            // tabs are shaded.
            lit += color == bright[lit.size()] ? '#' : '.';
        }
        return lit;
    };

    Play(Before("Stats"));
    _game->Wait(kPause);
    // The first two lines light the icons and the third lights SectionButton2 and SectionButton4.
    // SectionButton0 stays dark throughout, which shows that the bar is not lit as a whole.
    for (const char* lit : {"###...", "###...", "...##."}) {
        EXPECT_EQ(listLit(), lit);
        Obey();
    }
}

TEST_F(Tutorial, AControlThatIsNotThereIsSkipped)
{
    // The resource no longer holds a scene, so a control that Start would point at is missing.
    // Four taps remain of five, and the lesson's turn is still played.
    ReplaceResource("Scenes/ItemsList/EmptyItemsLayer.csb", "no scene");
    Play(Before("Start"));
    EXPECT_THAT(FollowLesson(), SizeIs(kTaps.at("Start").size() - 1));
    EXPECT_EQ(ReadSave().turn, 1);
}

TEST_F(Tutorial, TheArrowFollowsItsControlAndGivesUpOnOneOutOfReach)
{
    const std::function<void(Engine::Node&)> mishaps[] = {
        [](Engine::Node& control) { control.RemoveFromParent(); },
        [](Engine::Node& control) { control.GetParent()->SetVisible(false); },
        [](Engine::Node& control) {
            control.SetOffset({0, 5000});
        },
    };
    for (const auto& mishap : mishaps) {
        Play(Before("Friend"));
        ObeyUntilArrow();
        Engine::Node& control = *_game->Get("Profile/SectionButton1").node;
        const Vec2 pointed = GetPointedPlace();
        // An offset of 90 moves the node up while y in the rectangles grows downwards, hence the
        // minus in the check below.
        control.SetOffset({0, 90});
        _game->RunFrames();
        EXPECT_NEAR(GetPointedPlace().y, pointed.y - 90, 0.1);

        // This is the last use of control, since a node removed from its parent may not live on.
        // The lesson is expected to drop the step for this tab and go on with friend1, the third
        // tap of Friend.
        mishap(control);
        EXPECT_THAT(FollowLesson(), Pointwise(IsTheNode(), Names{"friend1/Button", kNext, kNext}));
    }
}

TEST_F(Tutorial, AFingerThatIsDownWhenALessonStartsClicksNothing)
{
    SavedState save = Before("Stats");
    // Not low yet, so the game starts without a lesson, and the turn of work1 brings it.
    save.player.school.value = 26;
    Play(save);
    PlayItem("work1");
    Engine::Director& director = _game->GetDirector();
    const Vec2 gear = director.ToWorld(_game->Get("Settings/Button").GetCenter());
    // The touch begins before the lesson and ends during it. If it counted as a click, the
    // settings would open and the taps would differ from those of Stats.
    director.BeginTouch(gear);
    ASSERT_TRUE(WaitFor(kNext));
    director.EndTouch(gear);
    EXPECT_THAT(FollowLesson(), Pointwise(IsTheNode(), kTaps.at("Stats")));
}

TEST_F(Tutorial, ALessonAndTheDialogsThatEndItsTurnWaitForEachOther)
{
    const struct {
        const char* name;
        int turn;
        const char* dialog;
        Names answers;
    } cases[] = {
        {"the video offer", 63, "VideoOffer", {"Не до того, Крул"}},
        {"the request for a rating", 139, "RateDialog", {"Нет", "Нет"}},
    };
    for (const auto& [name, turn, dialog, answers] : cases) {
        SCOPED_TRACE(name);
        SavedState save = Before("Stats");
        save.player.school.value = 26;
        save.turn = turn;
        save.wasRated = false;
        Play(save);
        PlayItem("work1");

        ASSERT_TRUE(WaitFor(dialog));
        // Longer than the pause between steps, so a lesson that did not wait for the dialog would
        // have shown its first line by now.
        _game->Wait(3);
        EXPECT_TRUE(Shows(dialog));
        EXPECT_FALSE(Shows(kNext));
        EXPECT_THAT(SaveNow().finishedTutorials, Not(Contains("Stats")));

        for (const std::string& answer : answers) {
            const auto button = _game->Find([&](const NodeInfo& node) { return node.text == answer; });
            ASSERT_TRUE(button) << answer;
            _game->Tap(button->GetCenter());
            _game->Wait(kPause);
        }
        EXPECT_TRUE(WaitUntilGone(dialog));
        EXPECT_TRUE(WaitForText("Смотри за своими показателями"));
        EXPECT_THAT(FollowLesson(), Pointwise(IsTheNode(), kTaps.at("Stats")));
        EXPECT_THAT(SaveNow().finishedTutorials, Contains("Stats"));
    }
}

TEST_F(Tutorial, ALessonsTurnThatComesWhileAPipelineRunsIsPlayedWhenItIsOver)
{
    SavedState save = Before("Friend");
    save.player.pont = 36;
    Play(save);
    const auto controller = CatchMainSceneContainer()->resolve<UI::GameController>();
    PlayItem("crime1");
    ObeyUntilArrow();
    Obey();
    ASSERT_TRUE(Shows(kArrow));

    // Obey would wait for a second after the tap. Here StateChanged has to come straight after it,
    // so that the lesson's turn meets a pipeline that is already running.
    _game->Tap(GetPointedPlace());
    ASSERT_TRUE(controller->StateChanged());
    FollowLesson();
    const SavedState after = SaveNow();
    // One turn for crime1 and one for friend1: the delayed turn is neither lost nor played twice.
    EXPECT_EQ(after.turn, 2);
    EXPECT_TRUE(Owns(after, "friend1"));
    EXPECT_THAT(after.finishedTutorials, Contains("Friend"));
}

TEST_F(Tutorial, ALineThatAnotherDialogCoversComesBackAndCountsOnlyOnceGoneThrough)
{
    SavedState save = Before("Stats");
    save.player.school.value = 26;
    Play(save);
    const auto container = CatchMainSceneContainer();
    PlayItem("work1");
    ASSERT_TRUE(WaitFor(kNext));

    // The experience alone opens nothing. StateChanged starts the pipeline that shows the new
    // level over the line already on screen.
    container->resolve<Logic::LevelManager>()->AddExperience(1000);
    ASSERT_TRUE(container->resolve<UI::GameController>()->StateChanged());
    ASSERT_TRUE(WaitFor("LevelUpDialog"));
    _game->Wait(kPause);
    EXPECT_THAT(SaveNow().finishedTutorials, Not(Contains("Stats")));

    TapWhenReady("LevelUpDialog/Button");
    ASSERT_TRUE(WaitUntilGone("LevelUpDialog"));
    // The covered line has not counted, so the three taps of Stats are expected from the first one
    // on.
    EXPECT_THAT(FollowLesson(), Pointwise(IsTheNode(), kTaps.at("Stats")));
    EXPECT_THAT(SaveNow().finishedTutorials, Contains("Stats"));
}

// The day begins while the player is in the middle of a lesson, before or after the lesson's own turn. Neither dialog
// may close the other unread, nor may the bonus come between that turn and the lesson's last lines: it comes once the
// lesson is through.
TEST_F(Tutorial, ADailyBonusThatComesDuringALessonWaitsUntilItIsThrough)
{
    constexpr auto kBonus = "DailyBonusDialog";
    constexpr double kFirstReward = 10;
    const struct {
        const char* lesson;
        std::size_t tapsBefore;
    } cases[] = {{"Stats", 1}, {"Start", 2}, {"Friend", 1}, {"Friend", 4}, {"Business", 2}};

    for (const auto& [lesson, tapsBefore] : cases) {
        SCOPED_TRACE(std::string(lesson) + " after " + std::to_string(tapsBefore) + " taps");
        SavedState save = Before(lesson);
        // The day begins a minute into the run, which leaves time for the taps before it.
        save.bonusTime = _options.now + 60;
        Play(save);
        const Names& taps = kTaps.at(lesson);
        ASSERT_THAT(FollowLesson(tapsBefore), Pointwise(IsTheNode(), Names(taps.begin(), taps.begin() + tapsBefore)));
        const double untilTheDay = save.bonusTime - _game->GetNow();
        // If the taps had used up the minute, the day would have begun too early and the case
        // would prove nothing.
        ASSERT_GT(untilTheDay, 0);
        EXPECT_FALSE(_game->WaitUntil([&] { return Shows(kBonus); }, untilTheDay + 5));
        // Taking the bonus empties this list, as the end of the case shows, so the 0 in it means
        // that the bonus is still to come.
        EXPECT_THAT(SaveNow().activeDays, ElementsAre(0));
        EXPECT_THAT(SaveNow().finishedTutorials, Not(Contains(lesson)));

        EXPECT_THAT(FollowLesson(), Pointwise(IsTheNode(), Names(taps.begin() + tapsBefore, taps.end())));
        ASSERT_TRUE(WaitFor(kBonus));
        // Read with the dialog open but its reward not yet taken, so that the difference in pont
        // is the reward alone.
        const SavedState before = SaveNow();
        EXPECT_THAT(before.finishedTutorials, Contains(lesson));
        TapWhenReady("DailyBonusDialog/Button");
        EXPECT_TRUE(WaitUntilGone(kBonus));
        const SavedState after = SaveNow();
        EXPECT_EQ(after.player.pont, before.player.pont + kFirstReward);
        EXPECT_THAT(after.activeDays, IsEmpty());
        ExpectTheGameGoesOn();
        Quit(); // so that the next day is counted from the clock that this run leaves
    }
}

// The turns are those that a video offer, an advertisement or the request for a rating follows.
TEST_F(Tutorial, NoMixOfTapsDialogsAndTimersLeavesThePlayerStuck)
{
    constexpr double kDay = 86400;
    constexpr int kTurns[] = {48, 49, 62, 63, 138, 139};
    for (unsigned seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        // A generator for each seed lets a failing seed be run by itself.
        std::mt19937 random(seed);
        const auto anywhere = [&] {
            return Vec2{static_cast<float>(random() % 768), static_cast<float>(random() % 1365)};
        };
        SavedState save = Before("Business");
        save.finishedTutorials.clear();
        save.turn = kTurns[seed % std::size(kTurns)];
        save.player.pont = 38;
        save.player.love.value = 28;
        save.experience = 25;
        save.eventsCooldown = 0;
        save.wasRated = false;
        if (seed % 2) {
            // Takes away the friend1 that Before("Business") added last, so odd seeds start
            // without a friend and even ones with one.
            save.businesses.pop_back();
        }
        Play(save);

        for (int moves = 0; moves < 150; ++moves) {
            // Of 20 values, 0 leaves the game for a day, 1 and 2 drag, 3 to 9 tap where the arrow
            // points if there is one, and the rest tap anywhere.
            if (const unsigned move = random() % 20; move == 0) {
                _game->Away(kDay);
            } else if (move < 3) {
                _game->Drag(anywhere(), anywhere());
            } else {
                _game->Tap(move < 10 && Shows(kArrow) ? GetPointedPlace() : anywhere());
            }
            // From 0 to 14 frames, so that moves also land in the middle of animations.
            _game->RunFrames(random() % 15);
        }

        // One round for each of the four lessons. A round without a lesson passes quickly, as
        // FollowLesson returns when no blocker is shown.
        for (int lessons = 0; lessons < 4; ++lessons) {
            FollowLesson();
            Settle();
        }
        EXPECT_THAT(SaveNow().finishedTutorials, Contains("Start"));
        ExpectTheGameGoesOn();
    }
}

} // namespace
} // namespace Zel::Testing
