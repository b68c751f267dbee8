/*
 * Plays questions from the event tables through the dialog and checks the shown result, the saved
 * outcome and the undo by video. The Question fixture fills the four tables with a small question
 * of its own, and Asked gives a save in which a question is already waiting. Answer taps a choice,
 * which shows its result, and GoOn leaves the result and lets the save follow. The last test
 * checks the EventResult class by itself, without a game.
 */
#include "dialogs/event_result/event_result.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/button.h"
#include "tests/game/game_test.h"

#include <algorithm>

namespace Zel::Testing {
namespace {

using namespace testing;
using enum Logic::ParameterType;

constexpr auto kDialog = "ResponceNotificationLayer";
constexpr auto kResultButton = "EventResultLayer/Button";

// Adds a question, "trial", whose answers have one outcome each: a gain, a plain loss and a loss that can be undone.
class Question : public GameTest {
protected:
    // The tables are joined by name: the question row lists its outcomes, and each outcome has its
    // changes in one table and its speaker, line and mood in another. The final "yes" marks an
    // outcome that a video may undo; trial_loss lacks it.
    Question()
    {
        SetRows("superevents.csv", "trial;1;trial_gain;trial_loss;trial_ruin");
        SetRows("supereventsInfo.csv", "trial;GOX;Что выберете?;Премию;Штраф;Разорение");
        SetRows("events.csv", "trial_gain;+300Rub;1;;yes\n"
                              "trial_loss;-60Aut;1;;\n"
                              "trial_ruin;-business4,-40%L,+5Rub;1;;yes");
        SetRows("eventsInfo.csv", "trial_gain;GOX;Вот премия.;good\n"
                                  "trial_loss;;Вот штраф.;bad\n"
                                  "trial_ruin;VOTAS;Вот и все.;bad");
    }

    // The starting amounts make each outcome easy to recognise: 100 pont, 1000 rubles and
    // ownership of business4.
    SavedState Asked(const std::string& question) const
    {
        SavedState save = QuietGame();
        save.currentEvent = question;
        save.player.pont = 100;
        save.player.rubles = 1000;
        save.businesses.push_back({"business4", 0, 0});
        return save;
    }

    std::vector<Drive::NodeInfo> FindAll(std::string_view names) const
    {
        auto nodes = _game->Tree();
        std::erase_if(nodes, [&](const Drive::NodeInfo& node) { return !node.Matches(names); });
        return nodes;
    }

    std::vector<Drive::NodeInfo> GetAnswers() const { return FindAll("VariantButtonsLayer/Button"); }

    void Answer(int index)
    {
        // Indexes follow the order of the answers on screen from 0, and at() throws if there is no
        // such button.
        _game->Tap(GetAnswers().at(index).GetCenter());
        _game->Wait(0.5);
    }

    // Leaves the result, and waits for the save that follows.
    void GoOn()
    {
        TapWhenReady(kResultButton);
        ASSERT_TRUE(WaitUntilGone(kDialog));
        _game->RunFrames(3);
    }

    bool OwnsBusiness() const { return Logic::ContainsBusiness(ReadSave().businesses, {"business4"}); }
};

TEST_F(Question, ATurnRaisesItAndTheAnswerIsShownAndSaved)
{
    // Replaces the work item, so that this turn both earns 40 rubles and leads to the question.
    SetRows("items.csv", "work1;+40Rub;trial;100;;1;;1XP");
    SavedState save = QuietGame();
    // With the cooldown at zero, the turn is free to raise a question.
    save.eventsCooldown = 0;
    Play(save);
    PlayItem("work1");

    ASSERT_TRUE(WaitForText("Что выберете?"));
    _game->Wait(0.3);
    EXPECT_EQ(TextOf("Char/Name"), "Гокс");
    EXPECT_EQ(_audio.effects.back(), "Sounds/event.mp3");
    EXPECT_THAT(GetAnswers(),
                ElementsAre(Field(&Drive::NodeInfo::text, "Премию"), Field(&Drive::NodeInfo::text, "Штраф"),
                            Field(&Drive::NodeInfo::text, "Разорение")));
    EXPECT_FALSE(_game->Get("work1/Button").takesTouch);
    // The question is saved before it is answered, so quitting does not get the player out of it.
    EXPECT_EQ(ReadSave().currentEvent, "trial");

    Answer(0);
    EXPECT_EQ(TextOf("Bubble/Label"), "Вот премия.");
    EXPECT_EQ(_audio.effects.back(), "Sounds/good.mp3");
    EXPECT_EQ(TextOf("Indicators/ValueLabel"), "300");
    EXPECT_FALSE(_game->Find("BusinessIcons"));
    EXPECT_FALSE(_game->Find("VideoButton")) << "a gain is not offered for undoing";

    GoOn();
    save = ReadSave();
    // 40 rubles from the work and 300 from the answer.
    EXPECT_EQ(save.player.rubles, 340);
    EXPECT_EQ(save.currentEvent, "");
    // The cooldown starts again, which keeps questions from following each other on successive
    // turns.
    EXPECT_GT(save.eventsCooldown, 0);
}

TEST_F(Question, FurtherTapsOnAnswersNeitherAnswerAgainNorSkipTheResult)
{
    Play(Asked("trial"));
    // Kept for their positions: the later taps go to where the third button was, even after the
    // answers have gone.
    const auto answers = GetAnswers();
    _game->Tap(answers[1].GetCenter());
    for (int tap = 0; tap < 9; ++tap) {
        _game->Tap(answers[2].GetCenter());
    }
    _game->Wait(1);

    EXPECT_EQ(TextOf("Bubble/Label"), "Вот штраф.");
    EXPECT_EQ(TextOf("Char/Name"), "Гокс") << "a line with no character keeps the speaker";
    EXPECT_EQ(TextOf("Indicators/ValueLabel"), "60");
    EXPECT_FALSE(_game->Find("VideoButton")) << "the table does not let this loss be undone";
    GoOn();
    // One loss of 60 from 100. A second answer would have changed the pont again or taken the
    // business.
    EXPECT_EQ(ReadSave().player.pont, 40);
    EXPECT_TRUE(OwnsBusiness());
}

TEST_F(Question, ABusinessThatAnAnswerTakesIsShownAndThenLost)
{
    Play(Asked("trial"));
    Answer(2);
    EXPECT_EQ(TextOf("Char/Name"), "Вотас");
    EXPECT_THAT(FindAll("BusinessIcons/Sprite"), SizeIs(1));
    // Love and rubles each get an indicator, while the business appears as an icon instead.
    EXPECT_THAT(FindAll("Indicators/Indicator"), SizeIs(2));

    GoOn();
    // The loss has a step of its own after the result, and the business leaves the save once that
    // is confirmed.
    TapClick("Remove");
    _game->Wait(1);
    EXPECT_FALSE(OwnsBusiness());
    EXPECT_EQ(ReadSave().player.love.value, 60);
}

TEST_F(Question, ABusinessTakenIsShownAsLostEvenWhenAnotherIsGiven)
{
    // One business goes and one comes, so the number owned stays the same and only a comparison by
    // name can find the loss.
    SetRows("events.csv", "trial_ruin;-business4,business5;1;;yes");
    Play(Asked("trial"));
    Answer(2);
    const auto icons = FindAll("BusinessIcons/Sprite");
    ASSERT_THAT(icons, SizeIs(1));
    EXPECT_EQ(dynamic_cast<const Engine::Sprite&>(*icons[0].node).GetFrame(), "Items/business4.png");

    GoOn();
    TapClick("Remove");
    _game->Wait(1);
    EXPECT_FALSE(OwnsBusiness());
    EXPECT_TRUE(Logic::ContainsBusiness(ReadSave().businesses, {"business5"}));
}

TEST_F(Question, OnlyAVideoWatchedToTheEndUndoesTheResult)
{
    const SavedState before = Asked("trial");
    Play(before);
    Answer(2);

    TapWhenReady("VideoButton/Button");
    // Closing the clip early gives no reward. The short absence after it must not bring one
    // either.
    TapWhenReady("AdClip/CloseButton");
    ASSERT_TRUE(WaitUntilGone("AdClip"));
    _game->Away(1);
    EXPECT_TRUE(_game->Find(kDialog));
    // The loss is already in the save while the result is on screen, so the undo has to restore
    // values and not just drop a pending change.
    EXPECT_EQ(ReadSave().player.love.value, 60);

    WatchVideo();
    ASSERT_TRUE(WaitUntilGone(kDialog));
    _game->Wait(3);
    const SavedState after = ReadSave();
    // Everything the outcome touched is compared with the save from before: the stat, the money,
    // the list of losses and the business.
    EXPECT_EQ(after.player.love.value, before.player.love.value);
    EXPECT_EQ(after.player.rubles, before.player.rubles);
    EXPECT_THAT(after.lostBusinesses, IsEmpty());
    EXPECT_TRUE(OwnsBusiness());
}

TEST_F(Question, AnAnswerOfAnyLengthStaysInsideItsButton)
{
    // The three answers are chosen to need one line, two lines, and more than fits at full size.
    SetRows("supereventsInfo.csv",
            "trial;GOX;Что выберете?;Да;Скажу, что это была учебная тревога, и выдам всем по грамоте;"
            "Соберу педсовет, родительский комитет и попечителей, выслушаю всех по очереди, запишу каждое мнение в "
            "тетрадь, а потом сделаю по-своему, как всегда");
    Play(Asked("trial"));
    _game->Wait(0.5);
    // Wrapping comes first, and the font shrinks when wrapping is not enough: two lines keep their
    // size and the third row does not.
    const struct {
        std::size_t lines;
        bool isShrunk;
    } cases[] = {{1, false}, {2, false}, {3, true}};

    const auto answers = GetAnswers();
    ASSERT_THAT(answers, SizeIs(std::size(cases)));
    for (std::size_t index = 0; index < answers.size(); ++index) {
        SCOPED_TRACE(index);
        const auto& button = dynamic_cast<const Engine::Button&>(*answers[index].node);
        const Engine::Label& title = *button.GetTitleLabel();
        EXPECT_EQ(title.GetLineCount(), cases[index].lines);
        EXPECT_EQ(title.GetShownFontSize() < title.GetFontSize(), cases[index].isShrunk);
        // The text is measured against its label, and the label against the button, so together
        // these checks keep the text inside the button.
        EXPECT_LE(title.GetTextSize().height, title.GetSize().height);
        EXPECT_FLOAT_EQ(title.GetSize().width, button.GetSize().width - 20);
        EXPECT_LE(title.GetTextSize().width, title.GetSize().width);
        const Engine::Vec2 offCentre = title.GetWorldBounds().Center() - button.GetWorldBounds().Center();
        EXPECT_NEAR(offCentre.x, 0, 0.5);
        EXPECT_NEAR(offCentre.y, 0, 0.5);
    }
}

TEST_F(Question, AQuestionThatTheTablesGetWrongStillLeadsOn)
{
    // The first question has no texts at all. The second has three answers but one outcome that no
    // table defines and one left blank.
    SetRows("superevents.csv", "mute;1;trial_loss;trial_gain;\nshort;1;trial_loss;nowhere;");
    SetRows("supereventsInfo.csv", "short;;Кто здесь?;Раз;Два;Три");
    const struct {
        const char* question;
        int buttons;
        int answer;
        double pont;
    } cases[] = {{"mute", 1, 0, 40}, {"short", 3, 1, 100}, {"short", 3, 2, 100}};

    for (const auto& [question, buttons, answer, pont] : cases) {
        SCOPED_TRACE(question + std::to_string(answer));
        Play(Asked(question));
        ASSERT_THAT(GetAnswers(), SizeIs(buttons));
        Answer(answer);
        // The note must appear exactly when nothing has changed.
        EXPECT_EQ(_game->Find("NoChanges").has_value(), pont == 100);
        GoOn();
        EXPECT_EQ(ReadSave().currentEvent, "");
        EXPECT_EQ(ReadSave().player.pont, pont);
    }
}

TEST_F(Question, APetActsFirstAndOnlyOnce)
{
    SetRows("events.csv", "owl1;+230Rub;1;;");
    SetRows("eventsInfo.csv", "owl1;MIRLA;Сова принесла кошелек.;good");
    // The owl has an event of its own and brings 1000 + 230 rubles. The other pet has none, and
    // the empty bubble must still lead on to the question.
    for (const auto& [pet, line, rubles] : {std::tuple{"owl", "Сова принесла кошелек.", 1230}, {"idler", "", 1000}}) {
        SavedState save = Asked("trial");
        save.pets = {pet};
        save.hasPetsEvent = true;
        Play(save);
        EXPECT_EQ(TextOf("Bubble/Label"), line);
        EXPECT_FALSE(_game->Find(kDialog));

        TapWhenReady("ResultLayer/Button");
        ASSERT_TRUE(WaitForText("Что выберете?"));
        EXPECT_EQ(ReadSave().player.rubles, rubles);
        // Clearing the flag is what keeps the pet from acting a second time.
        EXPECT_FALSE(ReadSave().hasPetsEvent);
    }
}

// The last question of the story comes when the bars are usually full, so its answers must give more than stats.
TEST_F(Question, EveryAnswerAtTheWeddingGivesSomethingThatShowsWhenEveryStatIsFull)
{
    // Uses the game's own tables for this question, so a change to the wedding rows can fail this
    // test.
    SavedState save = Asked("wedding");
    save.player.level = 35;
    save.businesses = {{"story", 15, 0}};
    // The game holds each stat within the maximum of the level.
    save.player.love = save.player.school = save.player.authority = {1e9, 1e9};
    const SavedState before = save;

    for (int answer = 0; answer < 3; ++answer) {
        SCOPED_TRACE(answer);
        Play(save);
        ASSERT_THAT(GetAnswers(), SizeIs(3));
        Answer(answer);
        EXPECT_FALSE(_game->Find("NoChanges"));
        const auto gains = FindAll("Indicators/ValueLabel");
        ASSERT_THAT(gains, Not(IsEmpty()));
        for (const auto& gain : gains) {
            // A minus sign would mark a loss, and here each indicator must show a gain.
            EXPECT_THAT(gain.text.value_or(""), Not(HasSubstr("-")));
        }
        GoOn();
        const Logic::Player after = ReadSave().player;
        // The sum counts money of the three kinds alone, since a gain in a full stat would be cut
        // off and not show.
        EXPECT_GT(after.pont + after.rubles + after.dollars,
                  before.player.pont + before.player.rubles + before.player.dollars);
    }
}

TEST(EventResult, ListsWhatChangedAndWhatIsNoLongerOwned)
{
    // Parameters that stay equal are left out, so Love does not appear in any row. A newly owned
    // item is not listed either, and losing one makes the result negative even when the amounts
    // are unchanged.
    const struct {
        double pontAfter;
        std::vector<std::string> ownedAfter;
        std::vector<Logic::Parameter> differences;
        std::vector<std::string> lost;
        bool isNegative;
    } cases[] = {
        {100, {"a", "b"}, {}, {}, false},          {130, {"a", "b", "c"}, {{Pont, 30}}, {}, false},
        {40, {"a", "b"}, {{Pont, -60}}, {}, true}, {100, {"b"}, {}, {"a"}, true},
        {100, {"a", "c"}, {}, {"b"}, true}, // one taken and another given
    };
    for (const auto& row : cases) {
        // Starts with the state before the event, and Catch then compares it with the state after.
        UI::EventResult result{{{Love, 10}, {Pont, 100}}, {"a", "b"}, {}};
        result.Catch("event", {{Love, 10}, {Pont, row.pontAfter}}, row.ownedAfter);
        EXPECT_EQ(result.differences, row.differences);
        EXPECT_EQ(result.lostBusinesses, row.lost);
        EXPECT_EQ(result.IsNegative(), row.isNegative);
    }
}

} // namespace
} // namespace Zel::Testing
