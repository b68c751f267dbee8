/*
 * Plays the item lists in the running game: opening and scrolling them, taking turns, buying,
 * running out of energy, and finding things as they were after a relaunch. Most tests shape a seen
 * game, play it, and compare what is on screen with the item table and with the save the game
 * wrote. Prices and levels come from that table, so the tests do not repeat its numbers.
 */
#include "data/settings/game_settings.h"
#include "engine/platform/files.h"
#include "engine/widgets/loading_bar.h"
#include "screens/indicators/number_shortener.h"
#include "tests/game/game_test.h"

#include <algorithm>

namespace Zel::Testing {

namespace {

using testing::ElementsAre;

// Longer than a quiet turn's pipeline and the cooldown.
constexpr double kTurnSeconds = 1.5;
// Gives a wheel turn or a drag time to come to rest before positions are compared.
constexpr double kScrollSeconds = 3;

class Lists : public GameTest {
protected:
    const std::vector<Reader::ItemEntry>& GetItems()
    {
        if (!_settings) {
            // Tests ask for items before Play, when no game has set the root yet. The table is
            // loaded once per test, so a resource replaced after the first call would not show
            // here.
            Engine::Files::SetResourceRoot(_options.resources);
            _settings.emplace();
        }
        return _settings->items;
    }

    const Reader::ItemEntry& GetItem(const std::string& name)
    {
        // The name must be in the table, as the result is dereferenced without a check.
        return *std::ranges::find(GetItems(), name, &Reader::ItemEntry::name);
    }

    // An entry's scene is named after its state.
    std::string StateOf(const std::string& item) const
    {
        return _game->Get(item).node->GetChildren().front()->GetName();
    }

    // The first entry in sight.
    std::string TopItem() const
    {
        // Takes the first entry in the order of the tree and names the item after its parent.
        // Empty if no entry is in sight.
        for (const Drive::NodeInfo& node : _game->Tree()) {
            if (node.isInSight && node.className == "ItemNode") {
                return node.node->GetParent()->GetName();
            }
        }
        return {};
    }

    void PlayTurn(const std::string& item)
    {
        PlayItem(item);
        _game->Wait(kTurnSeconds);
    }

    // Negative notches go towards the end of the list, positive ones back to its start.
    void TurnWheel(float notches)
    {
        _game->Wheel(_game->Get("List").GetCenter(), notches);
        _game->Wait(kScrollSeconds);
    }

    std::optional<Composition::GameSettings> _settings;
};

TEST_F(Lists, EveryItemCanBeReachedInItsList)
{
    const std::pair<std::string, std::string> lists[] = {
        {"work", "ЗАРАБОТОК"}, {"crime", "ЗАРАБОТОК"},   {"business", "ЗАРАБОТОК"},
        {"love", "ЛЮБОВЬ"},    {"respect", "АВТОРИТЕТ"}, {"school", "ШКОЛА"},
        {"story", "СЮЖЕТ"},    {"friend", "СВЯЗИ"},      {"gadget", "АКСЕССУАРЫ"},
    };
    Play(SeenGame());
    std::size_t reached = 0;
    for (const auto& [prefix, title] : lists) {
        OpenList(prefix);
        EXPECT_EQ(TextOf("Header/TitleLabel"), title);
        EXPECT_EQ(TopItem(), prefix + "1");
        for (const Reader::ItemEntry& row : GetItems()) {
            if (row.name.starts_with(prefix)) {
                // One turn of the wheel is allowed per missing row; a row still out of sight after
                // it is not counted.
                if (!_game->Find(row.name)) {
                    TurnWheel(-4);
                }
                reached += _game->Find(row.name).has_value();
            }
        }
    }
    // Each row counts for the prefix it starts with, so an item whose kind has no list above would
    // also make this fail.
    EXPECT_EQ(reached, GetItems().size());
}

TEST_F(Lists, ADragThatStartsOnAButtonScrollsAndMakesNoTurn)
{
    Play(SeenGame());
    OpenList("work");
    const Engine::Vec2 button = _game->Get("work1/Button").GetCenter();
    _game->Drag(button, button - Engine::Vec2{0, 300});
    _game->Wait(kScrollSeconds);

    EXPECT_NE(TopItem(), "work1");
    // A turn would have cost one energy, so the full 100 shows that the button did not fire.
    EXPECT_EQ(TextOf("Energy/Label"), "100");
}

TEST_F(Lists, EachListOpensWhereItWasLeftEvenAfterARelaunch)
{
    Play(SeenGame());
    OpenList("love");
    TurnWheel(-5);
    const std::string top = TopItem();
    // If the wheel had not moved the list, the comparisons below would prove nothing.
    ASSERT_NE(top, "love1");

    OpenList("school");
    EXPECT_EQ(TopItem(), "school1");
    OpenList("love");
    EXPECT_EQ(TopItem(), top);

    Quit();
    Play();
    OpenList("love");
    EXPECT_EQ(TopItem(), top);
    // A restored position must not cut off the entries above it.
    TurnWheel(20);
    EXPECT_EQ(TopItem(), "love1");
}

TEST_F(Lists, ASavedPositionOutsideTheListOpensItsNearestEnd)
{
    SavedState save = SeenGame();
    // One position lies before the start, the other is so large that adding anything to it would
    // overflow.
    save.lists = {{"ItemsLayer.Love", -7}, {"ItemsLayer.Friend", std::numeric_limits<int>::max()}};
    Play(save);

    OpenList("love");
    EXPECT_EQ(TopItem(), "love1");
    OpenList("friend");
    EXPECT_TRUE(_game->Find("friend8"));
    // With friend5 in sight beside friend8, the last page is full and not scrolled past its end.
    EXPECT_TRUE(_game->Find("friend5"));
}

TEST_F(Lists, AListOpensAtItsLastNewItemWhoseBadgeGoesWithTheNextTurn)
{
    SavedState save = SeenGame(GetItem("love3").level);
    save.player.rubles = 1000;
    // This position would decide if nothing were new. Both love1 and love3 are made new below, and
    // the later one has to win.
    save.lists = {{"ItemsLayer.Love", 6}};
    std::erase(save.seenItems, "love1");
    std::erase(save.seenItems, "love3");
    Play(save);

    OpenList("love");
    EXPECT_EQ(TopItem(), "love3");
    EXPECT_TRUE(_game->Find("love3/Badge"));
    PlayTurn("love3");
    EXPECT_FALSE(_game->Find("love3/Badge"));
}

TEST_F(Lists, ATurnCostsOneEnergyAndCoolsTheWholeListDown)
{
    SavedState save = SeenGame(GetItem("love3").level);
    save.player.rubles = 900;
    Play(save);

    PlayItem("love2");
    // Tapped at once, while the cooldown runs. All three must refuse, or more than one turn and
    // one energy would be gone below.
    for (const char* button : {"love1/Button", "love2/Button", "love3/Button"}) {
        EXPECT_FALSE(_game->Get(button).takesTouch) << button;
        _game->Tap(button);
    }
    _game->Wait(kTurnSeconds);

    EXPECT_TRUE(_game->Get("love1/Button").takesTouch);
    EXPECT_EQ(TextOf("Energy/Label"), "99");
    EXPECT_EQ(TextOf("CurrencyLabel2/Label"), UI::NumberShortener::Format(900 - GetItem("love2").payment.value));
    // Read without closing the game or asking it to save, so the turn must have been stored by
    // itself.
    EXPECT_EQ(ReadSave().turn, 1);
    EXPECT_EQ(ReadSave().energy, 99);
}

TEST_F(Lists, ATapWhileATurnIsStillShowingCostsNothing)
{
    Play(SeenGame());
    PlayItem("love1");
    OpenList("school"); // a new page, which has no cooldown
    _game->Tap("school1/Button");

    // The button does take touches, so it is the turn still in progress that refuses the tap, not
    // a cooldown.
    EXPECT_TRUE(_game->Get("school1/Button").takesTouch);
    _game->Wait(kTurnSeconds);
    EXPECT_EQ(TextOf("Energy/Label"), "99");
    EXPECT_EQ(ReadSave().turn, 1);
}

TEST_F(Lists, AnItemSoundsOnlyOnTheFirstOfItsTurnsInARow)
{
    SavedState save = SeenGame(GetItem("love3").level);
    save.player.rubles = 900;
    Play(save);
    OpenList("love");

    std::vector<long> heard;
    for (const char* item : {"love1", "love1", "love2", "love1"}) {
        // A count, not an iterator, because the list of effects grows during the turn and may move
        // in memory.
        const auto before = std::ssize(_audio.effects);
        PlayTurn(item);
        // The click of the tap itself is left out; what remains is the item's own sound.
        heard.push_back(std::count_if(_audio.effects.begin() + before, _audio.effects.end(),
                                      [](const std::string& path) { return !path.ends_with("click.mp3"); }));
    }
    // The second love1 in a row is silent, but after love2 it sounds again, so what counts is the
    // turn just before, not the first use.
    EXPECT_THAT(heard, ElementsAre(1, 0, 1, 1));
}

TEST_F(Lists, EntriesFollowTheMoneyWhileTheirListIsOpen)
{
    SavedState save = SeenGame(GetItem("love2").level);
    // Exactly the price, so love2 can be bought once and is out of reach afterwards.
    save.player.rubles = GetItem("love2").payment.value;
    Play(save);
    OpenList("love");
    EXPECT_EQ(StateOf("love2"), "Available");
    EXPECT_EQ(StateOf("love3"), "Unavailable");
    // At love2's level love3 already shows, dimmed, because a row opens with the level of the one
    // before it; love4 would need love3's level.
    EXPECT_EQ(StateOf("love4"), "Locked");
    // The reference empties if the node is destroyed. It must survive the turn, as only entries
    // whose state changes may be rebuilt.
    const Engine::WeakRef<Engine::Node> unchanged = _game->Get("love1/Available").node;

    PlayTurn("love2");
    EXPECT_EQ(StateOf("love2"), "Unavailable");
    EXPECT_TRUE(unchanged);
}

TEST_F(Lists, ADimmedItemTellsWhatItRequiresEachTimeAndCostsNothing)
{
    Play(SeenGame());
    for (int time = 0; time < 2; ++time) {
        PlayItem("love2");
        ASSERT_TRUE(WaitFor("RequirementsDialog"));
        TapWhenReady("RequirementsDialog/CloseButton");
        ASSERT_TRUE(WaitUntilGone("RequirementsDialog"));
    }
    EXPECT_EQ(TextOf("Energy/Label"), "100");
}

TEST_F(Lists, ABusinessIsEarnedBoughtAndKept)
{
    SavedState save = SeenGame(GetItem("business1").level);
    save.businesses.push_back(GetItem("friend1").business);
    // One ruble short, so the entry is dimmed until the turn of work1 has earned the rest.
    save.player.rubles = GetItem("business1").payment.value - 1;
    Play(save);
    OpenList("business");
    EXPECT_EQ(StateOf("business1"), "Unavailable");

    PlayTurn("work1");
    PlayTurn("business1");
    EXPECT_EQ(StateOf("business1"), "Activated");
    // An owned business has a plate with its upkeep where the button was.
    EXPECT_TRUE(_game->Find("business1/Plate/Payment"));
    EXPECT_FALSE(_game->Find("business1/Button"));

    Quit();
    Play();
    OpenList("business");
    EXPECT_EQ(StateOf("business1"), "Activated");
}

TEST_F(Lists, WhatTheHeroOwnsShowsEvenAboveHisLevel)
{
    SavedState save = SeenGame();
    save.businesses.push_back(GetItem("gadget3").business);
    Play(save);
    OpenList("gadget");

    // Only the business of gadget3 is in the save, yet gadget1 counts as owned as well.
    EXPECT_EQ(StateOf("gadget1"), "Activated");
    EXPECT_EQ(StateOf("gadget3"), "Activated");
    EXPECT_EQ(StateOf("gadget4"), "Locked");
}

TEST_F(Lists, WithoutEnergyThereIsNoTurnUntilTimeGivesSomeBack)
{
    constexpr double kRestoreSeconds = 30;
    const auto getProgress = [this] { return NodeOf<Engine::LoadingBar>("EnergyDialog/Bar").GetPercent(); };
    SavedState save = SeenGame();
    save.energy = 1;
    Play(save);

    PlayItem("love1");
    // The last energy pays for this turn, and the dialog then comes by itself.
    TapWhenReady("EnergyDialog/Button");
    ASSERT_TRUE(WaitUntilGone("EnergyDialog"));
    _game->Wait(kTurnSeconds);

    PlayItem("love1");
    ASSERT_TRUE(WaitFor("EnergyDialog"));
    EXPECT_EQ(TextOf("EnergyDialog/Label"), "0");
    // Still one turn: the second attempt opened the dialog and nothing more.
    EXPECT_EQ(ReadSave().turn, 1);
    const float progress = getProgress();
    _game->Wait(kRestoreSeconds / 10);
    // A tenth of the restore time, 3 of 30 seconds, moves the bar by 10 percent.
    EXPECT_NEAR(getProgress() - progress, 10, 0.1);

    _game->Away(kRestoreSeconds);
    // Lets the game run again after the absence, so that the label can catch up.
    _game->RunFrames(2);
    EXPECT_EQ(TextOf("EnergyDialog/Label"), "1");
    TapWhenReady("EnergyDialog/CloseButton");
    PlayTurn("love1");
    EXPECT_EQ(ReadSave().turn, 2);
}

// The road of one game: every list, both ways of scrolling, turns that move the bars, the money and the states of
// entries, a badge that goes, a purchase, a new room, a dimmed item, no energy left, and all of it after quitting.
TEST_F(Lists, WhatAPlayerDoesAcrossTheListsIsThereAfterQuitting)
{
    const double price = GetItem("business1").payment.value;
    // The sums below need equal prices. From 2 * price - 1 the business leaves price - 1, one
    // ruble too few for story2, until work1 earns it.
    ASSERT_EQ(GetItem("story2").payment.value, price);
    SavedState save = SeenGame(GetItem("story2").level);
    save.businesses.push_back(GetItem("friend1").business);
    save.player.rubles = 2 * price - 1;
    // Enough for just the three turns below: business1, work1 and story2.
    save.energy = 3;
    // Makes one item new, which puts the badge on its section until the first turn.
    std::erase(save.seenItems, "respect1");
    Play(save);
    const auto rubles = [&] { return TextOf("CurrencyLabel2/Label"); };
    const auto love = [&] { return NodeOf<Engine::LoadingBar>("ParameterBar1/Bar").GetPercent(); };
    const auto room = [&] {
        std::vector<std::string> props;
        // The names of the room's props stand for its look, so two rooms can be compared as lists.
        for (const auto& prop : _game->Get("HomeLayer").node->GetChildren().front()->GetChildren()) {
            props.push_back(prop->GetName());
        }
        return props;
    };
    const std::vector<std::string> firstRoom = room();
    EXPECT_TRUE(Shows("BottomBar/SectionButton3/News"));

    for (const std::string prefix :
         {"work", "crime", "business", "love", "respect", "school", "story", "friend", "gadget"}) {
        OpenList(prefix);
        EXPECT_TRUE(Shows(prefix + "1")) << prefix;
    }
    PlayItem("love3");
    ASSERT_TRUE(WaitFor("RequirementsDialog"));
    // Levels count from 0 in the table and from 1 on the screen.
    EXPECT_EQ(TextOf("RequirementsDialog/Level/Label"), std::to_string(GetItem("love3").level + 1));
    TapWhenReady("RequirementsDialog/CloseButton");
    ASSERT_TRUE(WaitUntilGone("RequirementsDialog"));
    // PlayItem may have scrolled to reach love3, so the list goes back to its start before the
    // drag is judged.
    TurnWheel(20);
    const Engine::Vec2 middle = _game->Get("List").GetCenter();
    _game->Drag(middle, middle - Engine::Vec2{0, 300});
    _game->Wait(kScrollSeconds);
    const std::string dragged = TopItem();
    EXPECT_NE(dragged, "love1");
    TurnWheel(-2);
    // Kept to the end of the test, where the list must open here again after the relaunch.
    const std::string kept = TopItem();
    EXPECT_NE(kept, dragged);

    PlayTurn("business1");
    EXPECT_EQ(StateOf("business1"), "Activated");
    EXPECT_EQ(rubles(), UI::NumberShortener::Format(price - 1));
    EXPECT_FALSE(Shows("BottomBar/SectionButton3/News"));
    OpenList("story");
    EXPECT_EQ(StateOf("story2"), "Unavailable");

    const float loved = love();
    PlayTurn("work1");
    EXPECT_LT(love(), loved);
    const double earned = ReadSave().player.rubles;
    // More than price - 1 means at least the price, which is what turns story2 available.
    EXPECT_GT(earned, price - 1);
    EXPECT_EQ(rubles(), UI::NumberShortener::Format(earned));
    OpenList("story");
    EXPECT_EQ(StateOf("story2"), "Available");

    PlayTurn("story2");
    // The third turn used the last energy, so the dialog comes without another tap.
    ASSERT_TRUE(WaitFor("EnergyDialog"));
    EXPECT_TRUE(Shows("Profile"));
    const std::vector<std::string> secondRoom = room();
    EXPECT_NE(secondRoom, firstRoom);
    TapWhenReady("EnergyDialog/CloseButton");
    ASSERT_TRUE(WaitUntilGone("EnergyDialog"));
    PlayItem("work1");
    // With no energy this tap only brings the dialog back, which is why the count of turns below
    // stays at 3.
    EXPECT_TRUE(WaitFor("EnergyDialog"));
    const SavedState played = SaveNow();
    EXPECT_EQ(played.turn, 3);

    Quit();
    Play();
    // The lack of energy was saved too, so the dialog greets the player after the relaunch and has
    // to be closed before the lists can be reached.
    ASSERT_TRUE(WaitFor("EnergyDialog"));
    TapWhenReady("EnergyDialog/CloseButton");
    ASSERT_TRUE(WaitUntilGone("EnergyDialog"));
    EXPECT_EQ(room(), secondRoom);
    EXPECT_EQ(rubles(), UI::NumberShortener::Format(played.player.rubles));
    EXPECT_EQ(ReadSave().businesses, played.businesses);
    OpenList("love");
    EXPECT_EQ(TopItem(), kept);
    OpenList("business");
    EXPECT_EQ(StateOf("business1"), "Activated");
}

} // namespace

} // namespace Zel::Testing
