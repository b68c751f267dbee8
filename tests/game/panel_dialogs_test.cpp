/*
 * Drives the running game through its panels and checks requirement lists, business losses,
 * level-ups, currency exchange, daily bonuses and the safe, along with two plain classes tested
 * without a game. A typical test edits the save from QuietGame, hands it to Play, taps nodes found
 * by path, and then compares both the node tree and the save read back with the expected state.
 * PanelTest holds the shared taps and queries, and two derived fixtures add what their own panels
 * need. Turns and closed dialogs are followed by a fixed wait, so that the pipeline has run before
 * the next check.
 */
#include "dialogs/exchange/currency_formatter.h"
#include "dialogs/level_up/items_per_level.h"
#include "engine/nodes/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/slider.h"
#include "tests/game/game_test.h"

#include <limits>

namespace Zel::Testing {
namespace {

using Logic::Business;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using enum Logic::ParameterType;

// Long enough for any pipeline that opens no dialog.
constexpr double kPipelineSeconds = 3;

// The queries read the live tree or the save anew on each call, so a result describes that moment
// and must be fetched again after a tap or a wait.
class PanelTest : public GameTest {
protected:
    // One turn, which earns only rubles.
    void Work()
    {
        TapWhenReady("work1/Button");
        _game->Wait(kPipelineSeconds);
    }

    // The wait after the dialog has gone gives the next step of the pipeline time to open its own
    // dialog or to save. A failed ASSERT leaves this helper but not the test that called it.
    void Dismiss(const std::string& dialog)
    {
        TapWhenReady(dialog + "/Button");
        ASSERT_TRUE(WaitUntilGone(dialog));
        _game->Wait(kPipelineSeconds);
    }

    // Filters a copy of the whole tree and keeps its order, which the tests with ElementsAre,
    // front() and back() depend on.
    std::vector<Drive::NodeInfo> All(std::string_view names) const
    {
        auto nodes = _game->Tree();
        std::erase_if(nodes, [&](const auto& node) { return !node.Matches(names); });
        return nodes;
    }

    // A matching node without text yields an empty string, so the result has one entry for each
    // node and its size can stand for their number.
    std::vector<std::string> Texts(std::string_view names) const
    {
        std::vector<std::string> texts;
        for (const auto& node : All(names)) {
            texts.push_back(node.text.value_or(""));
        }
        return texts;
    }

    // The items whose icons a dialog shows.
    std::vector<std::string> Icons(const std::string& dialog) const
    {
        constexpr std::string_view kFolder = "Items/";
        std::vector<std::string> items;
        for (const auto& node : All(dialog + "/Icon/Sprite")) {
            // Cuts the item name out of the frame name: in "Items/friend1.png" the folder takes 6
            // characters and the dot is at 13, which leaves the 7 characters "friend1". The cast
            // to a reference throws if the node is not a sprite.
            const std::string picture = dynamic_cast<Engine::Sprite&>(*node.node).GetFrame();
            items.push_back(picture.substr(kFolder.size(), picture.find('.') - kFolder.size()));
        }
        return items;
    }

    // Gives names alone, so a story entry at level 12 and one at level 15 both read as "story".
    std::vector<std::string> OwnedInSave() const
    {
        std::vector<std::string> names;
        for (const Business& business : ReadSave().businesses) {
            names.push_back(business.name);
        }
        return names;
    }

    // The room between the bottom of one node and the top of another.
    float Gap(std::string_view upper, std::string_view lower) const
    {
        // The result is positive when the nodes are apart, zero when they touch and negative when
        // they overlap.
        const Engine::Rect above = _game->Get(upper).rect;
        return _game->Get(lower).rect.origin.y - (above.origin.y + above.size.height);
    }
};

using Requirements = PanelTest;

TEST_F(Requirements, ADimmedItemTellsWhatIsStillLackingAndCostsNothing)
{
    SavedState save = QuietGame();
    save.player.rubles = 100;
    save.player.pont = 15;
    Play(save);
    PlayItem("business1");
    ASSERT_TRUE(WaitFor("RequirementsDialog"));

    // The business costs 450 rubles and needs a friend, who costs 40 pont.
    EXPECT_THAT(Icons("RequirementsDialog"), ElementsAre("friend1"));
    // The labels show the shortfall and not the price: 450 - 100 = 350 rubles and 40 - 15 = 25
    // pont. Their order does not matter here.
    EXPECT_THAT(Texts("RequirementsDialog/ValueLabel"), testing::UnorderedElementsAre("350", "25"));
    EXPECT_FALSE(_game->Find("RequirementsDialog/Level"));

    Dismiss("RequirementsDialog");
    Quit();
    // Tapping a dimmed item must not count as a turn, so both the turn and the energy are as they
    // were before.
    EXPECT_EQ(ReadSave().turn, 0);
    EXPECT_EQ(ReadSave().energy, save.energy);
}

// Level 34 is short of the 36 that story15 asks for, and the save has neither the gadgets nor the
// money, so each section of the dialog is present at once and the spacing between them can be
// measured.
TEST_F(Requirements, TheFrameGrowsAroundALevelFiveIconsAndThreeAmounts)
{
    SavedState save = QuietGame();
    save.player.level = 34;
    save.businesses = {{"story", 12}};
    Play(save);
    PlayItem("story15");
    ASSERT_TRUE(WaitFor("RequirementsDialog"));
    _game->Wait(1);

    EXPECT_EQ(TextOf("RequirementsDialog/Level/Label"), "36");
    // The order is part of the check: the latest gadget comes first.
    EXPECT_THAT(Icons("RequirementsDialog"), ElementsAre("gadget12", "gadget11", "gadget10", "gadget9", "gadget8"));
    EXPECT_EQ(Texts("RequirementsDialog/ValueLabel").size(), 3u);
    EXPECT_GT(Gap("RequirementsDialog/Remark", "RequirementsDialog/Level"), 0);
    EXPECT_NEAR(Gap("RequirementsDialog/Level", "RequirementsDialog/Businesses"), 10, 1);
    EXPECT_NEAR(Gap("RequirementsDialog/Businesses", "RequirementsDialog/Money"), 10, 1);
    EXPECT_GT(Gap("RequirementsDialog/Money", "RequirementsDialog/Button"), 0);
}

// Крул speaks of what is lacking, and the note under the icons names only the lists that sell them.
TEST_F(Requirements, TheLinesFitWhatIsLacking)
{
    // Each row lacks something different: money, level, one item, several items, and finally
    // everything together. The single money figure goes into all three currencies, so 1e5 or 1e12
    // rules money out as the reason and 0 makes it lacking.
    const struct {
        const char* item;
        int level;
        double money;
        const char* remark;
        const char* whereToLook; // empty when no item is lacking
    } cases[] = {
        {"love2", 1, 0, "Тебя там ждут, братан.\nНо за вход берут,\nя уже торговался.", ""},
        {"love2", 0, 1e5, "Рано, братан. Туда\nберут с опытом, а ты\nпока стажер. Расти.", ""},
        {"business1", 0, 1e5, "Братан, с пустыми\nруками туда не ходят.\nСперва добудь вот это.", "Ищи в связях"},
        {"story15", 35, 1e12, "Братан, с пустыми\nруками туда не ходят.\nСперва добудь вот это.",
         "Ищи в аксессуарах и сюжете"},
        {"story15", 34, 0, "Тема хорошая, братан.\nНо тут целый список,\nя узнавал. Вот он.",
         "Ищи в аксессуарах и сюжете"},
    };
    for (const auto& [item, level, money, remark, whereToLook] : cases) {
        SCOPED_TRACE(std::string(item) + " at level " + std::to_string(level));
        SavedState save = SeenGame(level);
        save.businesses = {{"story", 12}};
        save.player.pont = save.player.rubles = save.player.dollars = money;
        Play(save);
        PlayItem(item);
        ASSERT_TRUE(WaitFor("RequirementsDialog"));

        EXPECT_EQ(TextOf("RequirementsDialog/Remark/Line"), remark);
        // The icons and the note under them go together: rows with no place to look must have no
        // icon section either.
        EXPECT_EQ(_game->Find("RequirementsDialog/Businesses").has_value(), *whereToLook != 0);
        if (*whereToLook) {
            EXPECT_EQ(TextOf("RequirementsDialog/Where"), whereToLook);
        }
        Dismiss("RequirementsDialog");
    }
}

TEST_F(Requirements, ADoubleTapLeavesTheDialogOpenAndALaterTapBesideItClosesIt)
{
    Play(SeenGame());
    OpenList("love");
    // Taken before the dialog opens, while love2 is known to be on screen. The point is level with
    // the item but near the left edge, so later it falls beside the dialog.
    const Engine::Vec2 beside{20, _game->Get("love2").GetCenter().y};
    TapWhenReady("love2/Button");
    // The second tap comes 0.15 seconds after the first and must not be taken as a wish to close
    // the dialog. The same tap more than a second later does close it.
    _game->Wait(0.15);
    _game->Tap(beside);
    _game->Wait(1);
    ASSERT_TRUE(_game->Find("RequirementsDialog"));

    const float listTop = _game->Get("love1").GetCenter().y;
    _game->Wheel(beside, -3);
    _game->Wait(1);
    // Exact equality is intended: the list under an open dialog must not scroll at all.
    EXPECT_EQ(_game->Get("love1").GetCenter().y, listTop);

    _game->Tap(beside);
    EXPECT_TRUE(WaitUntilGone("RequirementsDialog"));
}

using BusinessLoss = PanelTest;

// The business was taken at turn 0 and is due after twenty turns, so the dialogs are expected at
// turns 14, 20 and 21. The game starts at 13, one turn before the first warning.
TEST_F(BusinessLoss, AnUnpaidBusinessIsWarnedOfSevenTurnsAndOneTurnAheadAndThenTaken)
{
    // This one earns rubles and is paid for in pont, once it has been owned for twenty turns.
    SavedState save = QuietGame();
    save.player.level = 1;
    save.turn = 13;
    save.businesses.push_back({"business3", 0, 0});
    Play(save);
    OpenList("work");

    std::vector<std::pair<int, std::string>> opened;
    // The loop runs one turn past the loss, to show that nothing more opens once the business is
    // gone.
    for (int turn = 14; turn <= 22; ++turn) {
        Work();
        for (const std::string dialog : {"Alert7DaysDialog", "Alert1DayDialog", "LossDialog"}) {
            if (!_game->Find(dialog)) {
                continue;
            }
            opened.emplace_back(turn, dialog);
            EXPECT_THAT(Icons(dialog), ElementsAre("business3"));
            // Even while the loss dialog is open the save still lists the business. It is removed
            // when the dialog is dismissed, which is why the check after the loop finds the story
            // alone.
            EXPECT_THAT(OwnedInSave(), ElementsAre("story", "business3"));
            if (dialog != "LossDialog") {
                EXPECT_THAT(Texts(dialog + "/ValueLabel"), ElementsAre("11"));
                EXPECT_GT(Gap(dialog + "/Businesses", dialog + "/Money"), 0);
                EXPECT_GT(Gap(dialog + "/Money", dialog + "/Button"), 0);
            }
            Dismiss(dialog);
        }
    }

    using testing::Pair;
    // Comparing the whole list checks the turns, the order and the absence of repeated warnings
    // together.
    EXPECT_THAT(opened, ElementsAre(Pair(14, "Alert7DaysDialog"), Pair(20, "Alert1DayDialog"), Pair(21, "LossDialog")));
    EXPECT_THAT(OwnedInSave(), ElementsAre("story"));
    EXPECT_THAT(ReadSave().lostBusinesses, IsEmpty());
}

// A loss stays pending until its button is pressed. Twelve lost businesses also make the longest
// row of icons tested here.
TEST_F(BusinessLoss, ALossLeftOpenComesBackAfterQuittingAndAllItsIconsFit)
{
    SavedState save = QuietGame();
    for (int number = 1; number <= 12; ++number) {
        save.businesses.push_back({"business" + std::to_string(number)});
        // A pending loss is in both lists: still owned, and marked as lost.
        save.lostBusinesses.push_back(save.businesses.back());
    }
    Play(save);
    ASSERT_TRUE(WaitFor("LossDialog"));
    // A tap beside the dialog is no confirmation, so after quitting the same loss must be shown
    // again.
    _game->Tap(Engine::Vec2{20, 1000});
    Quit();

    Play();
    ASSERT_TRUE(WaitFor("LossDialog"));
    _game->Wait(1);
    const auto icons = All("LossDialog/Icon");
    ASSERT_EQ(icons.size(), 12u);
    const Engine::Rect well = _game->Get("LossDialog/Businesses").rect;
    // It is enough to compare the first and the last icon with the edges of the well, given that
    // the icons follow each other from left to right.
    EXPECT_GT(icons.front().rect.Left(), well.Left());
    EXPECT_LT(icons.back().rect.Right(), well.Right());

    Dismiss("LossDialog");
    EXPECT_THAT(OwnedInSave(), ElementsAre("story"));
}

TEST_F(BusinessLoss, TheAlertListsEveryCurrencyThatIsDue)
{
    // Pont, rubles and dollars, all due on the next turn.
    SavedState save = QuietGame();
    save.turn = 100;
    for (const auto* name : {"business3", "business10", "business11"}) {
        save.businesses.push_back({name, 0, 0});
    }
    // Index 0 is the story entry that QuietGame supplies, so 2 and 3 are business10 and
    // business11. At turn 100 they have been owned for 30 and 25 turns, and business3 for 100,
    // which is five times its twenty.
    save.businesses[2].turn = 70;
    save.businesses[3].turn = 75;
    Play(save);
    ASSERT_TRUE(WaitFor("Alert1DayDialog"));
    EXPECT_THAT(Texts("Alert1DayDialog/ValueLabel"), testing::UnorderedElementsAre("11", "35K", "900"));
    EXPECT_EQ(Icons("Alert1DayDialog").size(), 3u);
}

TEST_F(BusinessLoss, LostFriendsAndGadgetsLeaveTheScreenAndTheSaveWithoutADialog)
{
    SavedState save = QuietGame();
    save.lostBusinesses = {{"friend1"}, {"gadget", 1}};
    // As with a business, the lost items must be in both lists for the loss to be pending.
    save.businesses.insert(save.businesses.end(), save.lostBusinesses.begin(), save.lostBusinesses.end());
    Play(save);
    // No dialog is expected that could be waited for, so the test gives the pipeline its full time
    // before looking.
    _game->Wait(kPipelineSeconds);
    EXPECT_FALSE(_game->Find("LossDialog"));
    EXPECT_FALSE(_game->Find("Boombox"));
    EXPECT_THAT(OwnedInSave(), ElementsAre("story"));
    EXPECT_THAT(ReadSave().lostBusinesses, IsEmpty());
}

using LevelUp = PanelTest;

// One turn takes the player from level 1 to level 3. The dialog must open once, for the level
// reached, and must not come back on the next turn.
TEST_F(LevelUp, TwoLevelsInOneTurnOpenOneDialogWithWhatTheLastOneOpens)
{
    SavedState save = QuietGame();
    save.player.level = 1;
    save.experience = 245;
    Play(save);
    OpenList("work");
    EXPECT_FALSE(_game->Find("LevelUpDialog"));

    TapWhenReady("work1/Button");
    // The dialog is held back after the tap: at 0.9 seconds it must not be there yet.
    _game->Wait(0.9);
    EXPECT_FALSE(_game->Find("LevelUpDialog"));
    ASSERT_TRUE(WaitFor("LevelUpDialog"));
    EXPECT_FALSE(_game->Find("LevelUpDialog/Animation"));
    // The new level is already saved while the dialog is open, so quitting at this point would not
    // lose it.
    EXPECT_EQ(ReadSave().player.level, 3);

    ASSERT_TRUE(WaitFor("LevelUpDialog/Animation"));
    EXPECT_EQ(NodeOf<Engine::SkeletonAnimation>("LevelUpDialog/Animation").GetAnimation(0), "animation");
    // The frames start with no width and grow. This reading has to come as soon as the animation
    // appears, and the one 1.5 seconds later finds the full width of about 100.
    EXPECT_EQ(All("LevelUpDialog/Frame").back().rect.size.width, 0);
    _game->Wait(1.5);
    EXPECT_NEAR(All("LevelUpDialog/Frame").back().rect.size.width, 100, 1);
    // A superset check, so items added to the table for this level later do not break the test.
    EXPECT_THAT(Icons("LevelUpDialog"), testing::IsSupersetOf({"work3", "business2", "friend2", "gadget2"}));

    Dismiss("LevelUpDialog");
    Work();
    EXPECT_FALSE(_game->Find("LevelUpDialog"));
    // Both taps on work count as turns, so the dialog in between has swallowed neither.
    EXPECT_EQ(ReadSave().turn, 2);
}

TEST(ItemsPerLevel, KeepTheOrderOfTheTableAndAnyOtherLevelHasNone)
{
    std::vector<Reader::ItemEntry> entries;
    // The first pair fixes the element type, and the bare braces after it convert to that type.
    // The levels -1 and 2'000'000'000 stand for rows outside the normal range: the first must not
    // be listed, and the second must not lead to storage sized by the highest level.
    for (const auto& [name, level] : {std::pair{"b", 0}, {"c", 2}, {"a", 0}, {"d", -1}, {"e", 2'000'000'000}}) {
        entries.emplace_back().name = name;
        entries.back().level = level;
    }
    const UI::ItemsPerLevelInformer informer(entries);
    EXPECT_THAT(informer.GetItemsNames(0), ElementsAre("b", "a"));
    EXPECT_THAT(informer.GetItemsNames(2), ElementsAre("c"));
    for (const int level : {-1, 1, 3}) {
        EXPECT_THAT(informer.GetItemsNames(level), IsEmpty());
    }
}

// Both pages show a preview of the balances, with the currency being spent on the left. Nothing
// reaches the save until the button of the page is tapped.
class Exchange : public PanelTest {
protected:
    void OpenWith(double rubles, double dollars)
    {
        SavedState save = QuietGame();
        // The two directions have separate rates: 65 rubles buy one dollar, but one dollar sells
        // for 60 rubles.
        save.rates = {{{Rubles, 65}, {Dollars, 1}}, {{Dollars, 1}, {Rubles, 60}}};
        save.player.rubles = rubles;
        save.player.dollars = dollars;
        Play(save);
        OpenList("work");
        Open();
    }

    void Open()
    {
        TapWhenReady("ExchangeButton/Button");
        _game->Wait(1);
    }

    // Joins both previews into one string, spent currency first: "795 13" on the ruble page means
    // 795 rubles and 13 dollars.
    std::string Balances() const { return TextOf("ValueLabel1") + " " + TextOf("ValueLabel2"); }
    int Percent() const { return NodeOf<Engine::Slider>("Slider").GetPercent(); }

    void DragSliderToItsEnd()
    {
        const Engine::Vec2 middle = _game->Get("Slider").GetCenter();
        _game->Drag(middle, {760, middle.y});
    }
};

// With 990 rubles at 65 each, 15 dollars is the most that can be bought. A hundredth of that is
// below one, so a step is one whole dollar.
TEST_F(Exchange, StepsAndTheSliderChooseWholeDollarsAndTheButtonBuysThem)
{
    OpenWith(990, 10);
    EXPECT_EQ(TextOf("RateLabel"), "65/1");
    // Stepping left from zero must change nothing.
    TapWhenReady("ButtonLeft");
    EXPECT_EQ(Balances(), "990 10");

    for (int step = 0; step < 3; ++step) {
        TapWhenReady("ButtonRight");
    }
    // Three dollars cost 195 rubles, which leaves 795, and 3 of 15 is 20 percent.
    EXPECT_EQ(Balances(), "795 13");
    EXPECT_EQ(Percent(), 20);

    // Half of fifteen is eight, and the knob snaps there.
    TapWhenReady("Slider");
    // Eight dollars cost 520 rubles, which leaves 470. Eight of fifteen is 53.3 percent, shown as
    // 53.
    EXPECT_EQ(Balances(), "470 18");
    EXPECT_EQ(Percent(), 53);
    EXPECT_EQ(ReadSave().player.dollars, 10);

    TapWhenReady("PanelRD/Button");
    EXPECT_EQ(Balances(), "470 18");
    // After the purchase the slider goes back to zero, so the same figures are now the real
    // balances and no longer a preview.
    EXPECT_EQ(Percent(), 0);
    EXPECT_EQ(ReadSave().player.rubles, 470);
    EXPECT_EQ(ReadSave().player.dollars, 18);
    EXPECT_EQ(ReadSave().turn, 0);
}

// Sells one dollar three times without waiting for the earlier exchanges to be shown. Three
// dollars at 60 make 180 rubles, and both the counters and the save must include all three.
TEST_F(Exchange, OneMadeWhileTheLastIsStillShowingIsSavedAndShownToo)
{
    OpenWith(0, 10);
    TapWhenReady("Directions/SectionButton1");
    for (int time = 0; time < 3; ++time) {
        TapWhenReady("ButtonRight");
        TapWhenReady("PanelDR/Button");
    }
    _game->Wait(kPipelineSeconds);
    EXPECT_EQ(TextOf("CurrencyLabel2/Label"), "180");
    EXPECT_EQ(TextOf("CurrencyLabel3/Label"), "7");
    EXPECT_EQ(ReadSave().player.rubles, 180);
    EXPECT_EQ(ReadSave().player.dollars, 7);

    TapWhenReady("ExchangeDialog/CloseButton");
    // A turn played afterwards shows that the overlapping exchanges have not left the game stuck.
    Work();
    EXPECT_EQ(ReadSave().turn, 1);
}

TEST_F(Exchange, AStepIsAHundredthOfTheMostThatCanBeExchanged)
{
    OpenWith(0, 250);
    TapWhenReady("Directions/SectionButton1");
    TapWhenReady("ButtonRight");
    TapWhenReady("ButtonRight");
    // A hundredth of 250 is 2.5, and the figures fit dropping the fraction after each step: 0 +
    // 2.5 gives 2, then 2 + 2.5 gives 4. Four dollars leave 246 and bring 240 rubles.
    EXPECT_EQ(Balances(), "246 240");
    TapWhenReady("ButtonLeft");
    // The step back starts from the whole 4, not from 5: 4 - 2.5 is 1.5, which becomes 1. So right
    // and left steps do not cancel out exactly.
    EXPECT_EQ(Balances(), "249 60");
}

TEST_F(Exchange, SpendingEverythingDisablesThePageAndTheLastPageIsRemembered)
{
    OpenWith(130, 0);
    DragSliderToItsEnd();
    // The slider is already at its end, and a further step must not go beyond the 2 dollars that
    // 130 rubles buy.
    TapWhenReady("ButtonRight");
    TapWhenReady("PanelRD/Button");
    EXPECT_EQ(Balances(), "0 2");
    for (const auto* control : {"Slider", "ButtonLeft", "ButtonRight", "PanelRD/Button"}) {
        EXPECT_FALSE(_game->Get(control).takesTouch) << control;
    }
    EXPECT_TRUE(NodeOf<Engine::Node>("ButtonLeft/Icon").IsGrey());

    TapWhenReady("Directions/SectionButton1");
    EXPECT_EQ(TextOf("RateLabel"), "1/60");
    EXPECT_EQ(Balances(), "2 0");
    EXPECT_TRUE(_game->Get("Slider").takesTouch);

    // Also from a list that has no tabs, and after quitting.
    TapWhenReady("ExchangeDialog/CloseButton");
    Quit();
    Play();
    OpenList("love");
    Open();
    EXPECT_TRUE(_game->Find("PanelDR"));
}

TEST(CurrencyFormatter, SeparatesGroupsOfThreeDigits)
{
    // The lowest int has no positive counterpart in int, so negating it before formatting would
    // overflow. The -100 row checks that no separator lands between the sign and the first group.
    const std::pair<int, const char*> cases[] = {{0, "0"},        {999, "999"},
                                                 {1000, "1 000"}, {123456, "123 456"},
                                                 {-100, "-100"},  {std::numeric_limits<int>::min(), "-2 147 483 648"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(UI::CurrencyFormatter::Format(value, ' '), text);
    }
}

class DailyBonus : public PanelTest {
protected:
    // Counted from 1, as on the screen.
    std::vector<int> LitDays() const
    {
        std::vector<int> days;
        for (int day = 1; day <= 7; ++day) {
            if (_game->Find("Day" + std::to_string(day) + "/Glow")) {
                days.push_back(day);
            }
        }
        return days;
    }
};

TEST_F(DailyBonus, WaitingDaysAreLitAtLaunchAndPaidOnce)
{
    // Waiting days count from 0 and lit ones from 1. Days past the seventh pay and light the
    // seventh again: 5, 6, 7 and 8 give 700 + 3 * 2000 = 6700.
    const struct {
        std::vector<int> waiting, lit;
        double pont;
    } cases[] = {{{0, 1}, {1, 2}, 30}, {{5, 6, 7, 8}, {6, 7}, 6700}};

    for (const auto& [waiting, lit, pont] : cases) {
        SavedState save = QuietGame();
        save.activeDays = waiting;
        Play(save);
        ASSERT_TRUE(WaitFor("DailyBonusDialog"));
        _game->Wait(1);
        EXPECT_EQ(All("DailyBonusDialog").size(), 1u);
        EXPECT_THAT(Texts("DailyBonusDialog/ValueLabel"), ElementsAre("10", "20", "40", "100", "250", "700", "2K"));
        EXPECT_THAT(LitDays(), ElementsAreArray(lit));

        const Engine::Vec2 button = _game->Get("DailyBonusDialog/Button").GetCenter();
        _game->Tap(button);
        // The second tap comes before the dialog has had time to close, and must not pay the bonus
        // again.
        _game->Tap(button);
        _game->Wait(kPipelineSeconds);
        EXPECT_FALSE(_game->Find("DailyBonusDialog"));
        EXPECT_EQ(ReadSave().player.pont, pont);
        EXPECT_THAT(ReadSave().activeDays, IsEmpty());
    }
}

TEST_F(DailyBonus, ADayThatBeginsBetweenTurnsOpensAtOnceAndIsSavedWhenTaken)
{
    SavedState save = QuietGame();
    save.bonusDay = 2;
    Play(save);
    _game->Wait(kPipelineSeconds);
    // Away moves the clock to one second past the start of the next day. Day 2 counted from 0 is
    // the third on screen, worth 40.
    _game->Away(save.bonusTime - _game->GetNow() + 1);
    ASSERT_TRUE(WaitFor("DailyBonusDialog"));
    EXPECT_THAT(LitDays(), ElementsAre(3));

    Dismiss("DailyBonusDialog");
    EXPECT_EQ(ReadSave().player.pont, 40);
    EXPECT_EQ(ReadSave().bonusDay, 3);
}

TEST_F(DailyBonus, ADayThatBeginsDuringATurnWaitsForTheDialogThatIsOpen)
{
    SavedState save = QuietGame();
    // One point of work is enough to raise the level from here, so the level-up dialog is open
    // when the new day begins. The bonus must wait behind it.
    save.experience = 49;
    Play(save);
    OpenList("work");
    Work();
    _game->Away(save.bonusTime - _game->GetNow() + 1);
    _game->Wait(1);
    EXPECT_FALSE(_game->Find("DailyBonusDialog"));

    Dismiss("LevelUpDialog");
    Dismiss("DailyBonusDialog");
    EXPECT_EQ(ReadSave().player.pont, 10);
}

using Safe = PanelTest;

TEST_F(Safe, ShowsHowMuchOfItTheDollarsFill)
{
    // Percent and amount are cut, not rounded up: 4999.9 of 5000 shows 99% and 4.99K. The 1450 row
    // guards the opposite error, since 1450 / 5000 * 100 in doubles lands just below 29 and a bare
    // cut would show 28%. An overfull safe stops at 100% but still shows its real amount, and a
    // capacity of zero counts as full instead of dividing by zero.
    const struct {
        double dollars, capacity;
        float bar;
        const char *percent, *value, *room;
    } cases[] = {{4999.9, 5000, 99.998f, "99%", "4.99K", "5K"},
                 {1450, 5000, 29, "29%", "1.45K", "5K"},
                 {12000, 5000, 100, "100%", "12K", "5K"},
                 {0, 0, 100, "100%", "0", "0"}};

    for (const auto& expected : cases) {
        SavedState save = QuietGame();
        save.player.dollars = expected.dollars;
        save.safeCapacity = expected.capacity;
        Play(save);
        EXPECT_EQ(TextOf("SafeButton/Label"), expected.room);
        TapWhenReady("SafeButton/Button");
        EXPECT_FLOAT_EQ(NodeOf<Engine::LoadingBar>("OccupancyBar").GetPercent(), expected.bar);
        EXPECT_EQ(TextOf("OccupancyLabel"), expected.percent);
        EXPECT_EQ(TextOf("SafeDialog/ValueLabel"), expected.value);
        EXPECT_EQ(TextOf("CapacityLabel"), expected.room);
        Dismiss("SafeDialog");
    }
}

} // namespace
} // namespace Zel::Testing
