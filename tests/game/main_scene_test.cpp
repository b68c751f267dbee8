/*
 * Opens the tabs, lists and profile buttons of the main scene and checks titles, selection,
 * badges, page movement and the room at home. Tests start a save in which the items count as seen,
 * then change single entries to make something new or out of range. Widgets are reached by path
 * through the game driver, or as typed nodes of the running scene when a test needs their geometry
 * or lifetime. Open() waits until a switch is over, so tests that look into the middle of one tap
 * the button themselves.
 */
#include "scene/node_lookup.h"
#include "screens/lists/items_layer.h"
#include "screens/sections/sections_items_resolver.h"
#include "screens/sections/sections_navigator.h"
#include "tests/game/game_test.h"

#include <climits>

namespace Zel::UI {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kTransition = 0.5;
constexpr double kTurn = 2;

// The tabs, the pages and the home behind them.
class MainScene : public Testing::GameTest {
protected:
    template <class T = Engine::Node>
    T* Find(std::string_view name)
    {
        // The name is looked up afresh in the running scene each time. The pointer owns nothing,
        // so tests that watch a node across a page change hold a weak reference.
        return Kovo::GetChildByNameRecursive<T>(_game->GetDirector().GetRunningScene(), name);
    }

    SectionsLayer* Root() { return Find<SectionsLayer>("Scene"); }

    void Open(const std::string& place, int button)
    {
        TapWhenReady(place + "/SectionButton" + std::to_string(button));
        _game->Wait(kTransition);
    }

    // The numbers of the tabs or buttons of a place that pass the test.
    template <class Test>
    std::vector<int> Buttons(const std::string& place, Test test)
    {
        std::vector<int> numbers;
        // Counting stops at the first number that is not found, so buttons must be numbered from 0
        // without gaps. A place that is not on the screen gives an empty list.
        for (int number = 0; const auto found = _game->Find(place + "/SectionButton" + std::to_string(number));
             ++number) {
            if (test(*found->node)) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }

    std::vector<int> Selected(const std::string& place)
    {
        // The cast throws for a node that is not a check box, so this suits the tabs but not
        // places with plain buttons.
        return Buttons(place, [](Engine::Node& tab) { return dynamic_cast<Engine::CheckBox&>(tab).IsSelected(); });
    }

    std::vector<int> Badged(const std::string& place)
    {
        // Every button of the place must have a News child, shown or hidden.
        return Buttons(place, [](Engine::Node& button) { return button.GetChildByName("News")->IsVisible(); });
    }
};

TEST_F(MainScene, EveryTabAndProfileButtonOpensItsListAndTheHomeTabLeadsBack)
{
    const struct {
        const char* place;
        int button;
        const char* title;
        const char* item;
    } cases[] = {
        {"BottomBar", 1, "ЗАРАБОТОК", "work1"},    {"BottomBar", 2, "ЛЮБОВЬ", "love1"},
        {"BottomBar", 3, "АВТОРИТЕТ", "respect1"}, {"BottomBar", 4, "ШКОЛА", "school1"},
        {"Profile", 0, "СЮЖЕТ", "story1"},         {"Profile", 1, "СВЯЗИ", "friend1"},
        {"Profile", 2, "АКСЕССУАРЫ", "gadget1"},
    };
    Play(SeenGame());
    EXPECT_THAT(_audio.music, testing::EndsWith("main.mp3"));
    for (const auto& [place, button, title, item] : cases) {
        SCOPED_TRACE(title);
        // Each round expects to start at home, which is why the loop ends by opening tab 0.
        EXPECT_THAT(Selected("BottomBar"), ElementsAre(0));
        EXPECT_TRUE(_game->Find("NormalIcon") && !_game->Find("ArrowIcon") && !_game->Find("Header/TitleLabel"));

        Open(place, button);
        EXPECT_EQ(TextOf("Header/TitleLabel"), title);
        EXPECT_TRUE(_game->Find(item));
        // A list opened from the profile belongs to no tab, so nothing is selected then.
        EXPECT_EQ(Selected("BottomBar"), std::string(place) == "Profile" ? std::vector<int>() : std::vector{button});
        EXPECT_TRUE(_game->Find("ArrowIcon") && !_game->Find("NormalIcon") && !_game->Find("Profile"));
        Open("BottomBar", 0);
    }
}

TEST_F(MainScene, APageRisesOverTheHomeAndSinksBackButSlidesSidewaysOverAnotherPage)
{
    // Well inside the half second of a switch, so that the page is caught while it moves.
    constexpr double kMidway = 0.08;
    // The cases form a chain, 0 to 2 to 3 to 0, each starting where the last one ended, so their
    // order matters.
    const struct {
        int from, to;
        bool isTheLeavingPageWatched, isVertical;
    } cases[] = {
        {0, 2, false, true},
        {2, 3, false, false},
        {3, 0, true, true},
    };
    Play(SeenGame());
    for (const auto& [from, to, isTheLeavingPageWatched, isVertical] : cases) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        // Taken before the tap, since GetPage() gives the new page once the switch has begun.
        const Engine::WeakRef<Engine::Node> leaving = Root()->GetPage();
        TapWhenReady("BottomBar/SectionButton" + std::to_string(to));
        _game->Wait(kMidway);
        // On the way home it is the old page that sinks, so that one is measured; otherwise it is
        // the arriving page.
        Engine::Node* page = isTheLeavingPageWatched ? leaving.get() : Root()->GetPage();
        ASSERT_TRUE(page);
        const Engine::Vec2 offset = Kovo::GetChildByNameRecursive(page, "Page")->GetOffset();
        EXPECT_NE(isVertical ? offset.y : offset.x, 0);
        EXPECT_EQ(isVertical ? offset.x : offset.y, 0);
        _game->Wait(kTransition);
    }
}

TEST_F(MainScene, ATapOnTheOpenTabOrDuringASwitchChangesNothing)
{
    Play(SeenGame());
    TapWhenReady("BottomBar/SectionButton2");
    const Engine::WeakRef<Engine::Node> page = Root()->GetPage();
    // The switch to tab 2 is still running, so this tap must be ignored.
    _game->Tap("BottomBar/SectionButton3");
    _game->Wait(kTransition);
    Open("BottomBar", 2);
    EXPECT_THAT(Selected("BottomBar"), ElementsAre(2));
    // The same object, not merely the same list: a tap on the open tab must not build the page
    // again.
    EXPECT_EQ(Root()->GetPage(), page.get());

    Open("BottomBar", 3);
    EXPECT_THAT(Selected("BottomBar"), ElementsAre(3));
    // Switching to another tab destroys the old page, which empties the weak reference.
    EXPECT_FALSE(page);
}

TEST_F(MainScene, TheEarningsOpenOnTheirNewsOrElseWhereTheyWereLeft)
{
    // A saved tab 2 is opened again, unless crime1 is new, which leads to tab 1. There are tabs 0
    // to 2 only, so 3 and -4 fall back to 0.
    const struct {
        int saved;
        bool isCrimeNew;
        int opened;
    } cases[] = {{2, false, 2}, {2, true, 1}, {3, false, 0}, {-4, false, 0}};
    for (const auto& [saved, isCrimeNew, opened] : cases) {
        SCOPED_TRACE(saved);
        auto save = SeenGame();
        save.sections = {{"CurrencyLayer", saved}};
        if (isCrimeNew) {
            // An item that is not among the seen ones counts as new.
            std::erase(save.seenItems, "crime1");
        }
        Play(save);
        Open("BottomBar", 1);
        EXPECT_THAT(Selected("Earnings"), ElementsAre(opened));
        EXPECT_TRUE(_game->Find(std::array{"work1", "crime1", "business1"}[opened]));
    }

    Open("Earnings", 1);
    EXPECT_EQ(TextOf("Earnings/SectionButton1/Label"), "АФЕРЫ");
    Quit();
    EXPECT_THAT(ReadSave().sections, testing::Contains(std::pair("CurrencyLayer", 1)));
}

TEST_F(MainScene, BadgesLeadToANewItemAndGoWithTheTurnAfterItIsSeen)
{
    auto save = SeenGame();
    std::erase(save.seenItems, "respect1");
    std::erase(save.seenItems, "friend1");
    save.player.pont = 100;
    Play(save);
    // Tab 3 has its badge from respect1. The home tab has one for friend1, which lies behind a
    // profile button, and so keeps it at the end.
    EXPECT_THAT(Badged("BottomBar"), ElementsAre(0, 3));
    EXPECT_THAT(Badged("Profile"), ElementsAre(1));

    Open("BottomBar", 3);
    // Opening the list is not enough to clear the badge; it takes the turn made below.
    EXPECT_THAT(Badged("BottomBar"), ElementsAre(0, 3));
    TapWhenReady("respect1/Button");
    _game->Wait(kTurn);
    EXPECT_THAT(Badged("BottomBar"), ElementsAre(0));
}

TEST_F(MainScene, TheNavigatorCallsBackOnceThePageRestsOrAtOnceWhenNothingMoves)
{
    Play(SeenGame());
    DefaultSectionsNavigator navigator(std::make_shared<Kovo::Scheduler>(), Root());
    std::vector<float> calls;
    const auto note = [&](float seconds) { calls.push_back(seconds); };

    navigator.OpenSubSection(2, note);
    EXPECT_THAT(calls, IsEmpty());
    navigator.OpenSection(3, note); // refused: the layer is switching
    // The refused call reports 0 seconds at once, ahead of the first call, whose page is still
    // moving.
    EXPECT_THAT(calls, ElementsAre(0));
    ASSERT_TRUE(_game->WaitUntil([&] { return calls.size() == 2; }, kTransition));
    EXPECT_EQ(TextOf("Header/TitleLabel"), "АКСЕССУАРЫ");
    EXPECT_FALSE(_game->Find("Profile"));

    calls.clear();
    // Section 8 is the list that sub-section 2 opened above, as the last check confirms.
    navigator.OpenSection(8, note);    // open already
    navigator.OpenSubSection(1, note); // a list has no tabs
    navigator.OpenSection(-1, note);
    EXPECT_THAT(calls, ElementsAre(0, 0, 0));
    EXPECT_EQ(Root()->GetSection(), 8);
}

TEST_F(MainScene, AGuideFindsTheFirstEntryWhereverTheListsWereLeft)
{
    auto save = SeenGame();
    // Everything is left away from its start, so a first entry in sight proves that the navigator
    // has reset the place.
    save.sections = {{"CurrencyLayer", 2}};
    save.lists = {{"ItemsLayer.Work", 6}, {"ItemsLayer.Crime", 6}, {"ItemsLayer.Story", 6}, {"ItemsLayer.Love", 6}};
    Play(save);
    SectionsNavigatorResetDecorator navigator(
        std::make_shared<DefaultSectionsNavigator>(std::make_shared<Kovo::Scheduler>(), Root()), Root());
    const SectionsItemsResolver resolver(Root());
    // The wait lets the page come to rest. A failed assertion here leaves only the lambda.
    const auto expectFirstInSight = [&](const char* item) {
        _game->Wait(kTransition);
        ASSERT_TRUE(_game->Find(item)) << item;
        EXPECT_EQ(resolver.GetListItem(0), _game->Get(item).node);
    };

    EXPECT_EQ(resolver.GetSectionButton(4), _game->Get("BottomBar/SectionButton4").node);
    EXPECT_EQ(resolver.GetSubSectionButton(1), _game->Get("Profile/SectionButton1").node);
    // At home the numbers 5 and 3 lie just past the last button of each row, and no list is open,
    // so all three give null.
    EXPECT_FALSE(resolver.GetSectionButton(5) || resolver.GetSubSectionButton(3) || resolver.GetListItem(0));

    navigator.OpenSubSection(0, {});
    expectFirstInSight("story1");
    EXPECT_FALSE(resolver.GetSubSectionButton(0));
    navigator.OpenSection(2, {});
    expectFirstInSight("love1");
    // The earnings were left on tab 2, so finding work1 means that the tab was reset as well as
    // the list.
    navigator.OpenSection(1, {});
    expectFirstInSight("work1");
    // Sub-sections belong to the open page: at home number 1 was a profile button, here it is the
    // tab with crime1.
    navigator.OpenSubSection(1, {});
    expectFirstInSight("crime1");
    EXPECT_EQ(resolver.GetSubSectionButton(2), _game->Get("Earnings/SectionButton2").node);
}

TEST_F(MainScene, ANewGadgetOrRoomTakesThePlayerHomeAndOtherPurchasesDoNot)
{
    auto save = SeenGame();
    save.player.level = 10;
    save.player.rubles = save.player.pont = 1e6;
    save.businesses.push_back({"gadget", 0, 0});
    Play(save);
    const auto buy = [&](const std::string& item) {
        TapWhenReady(item + "/Button");
        _game->Wait(kTurn);
    };
    // The first child of the home layer is the room. The weak reference tells later whether it was
    // kept or replaced.
    const Engine::WeakRef<Engine::Node> gym = Find("HomeLayer")->GetChildren().front().get();
    EXPECT_FALSE(_game->Find("Boombox"));

    Open("Profile", 1);
    buy("friend1");
    EXPECT_EQ(TextOf("Header/TitleLabel"), "СВЯЗИ");

    Open("BottomBar", 0);
    Open("Profile", 2);
    buy("gadget2");
    EXPECT_THAT(Selected("BottomBar"), ElementsAre(0));
    // A gadget is added to the room that is there, while the story below replaces the room and
    // keeps the gadget.
    EXPECT_TRUE(gym && _game->Find("Boombox"));

    Open("Profile", 0);
    buy("story2");
    EXPECT_THAT(Selected("BottomBar"), ElementsAre(0));
    EXPECT_TRUE(!gym && _game->Find("Boombox"));
}

TEST_F(MainScene, AStoryBeyondTheRoomsShowsTheNearestOne)
{
    const auto describeRoom = [&](int story) {
        auto save = SeenGame();
        save.businesses = {{"story", story, 0}, {"gadget", INT_MAX, 0}};
        Play(save);
        EXPECT_TRUE(_game->Find("Fountain"));
        std::vector<std::string> names;
        // The names of the room's children serve as its fingerprint.
        for (const auto& node : Find("HomeLayer")->GetChildren().front()->GetChildren()) {
            names.push_back(node->GetName());
        }
        return names;
    };
    const auto first = describeRoom(0);
    const auto last = describeRoom(14);
    // If both ends looked alike, the two checks below would prove nothing.
    ASSERT_NE(first, last);
    // Stories outside 0 to 14 are drawn to the nearer end: -3 shows the room of 0, and 15 that of
    // 14.
    EXPECT_EQ(describeRoom(-3), first);
    EXPECT_EQ(describeRoom(15), last);
}

TEST_F(MainScene, AtAnyHeightTheRoomFillsThePageAndNoButtonHidesAGadget)
{
    Play(SeenGame());
    for (const float height : {934.f, 1160.f, 1664.f}) {
        Root()->SetSize({768, height});
        const Engine::Rect page = Root()->GetPage()->GetWorldBounds();
        // The y axis points up, so the page's top meets the lower edge of the top bar.
        EXPECT_EQ(page.Top(), Find("TopBar")->GetWorldBounds().Bottom());
        EXPECT_EQ(page.Bottom(), Find("BottomBar")->GetWorldBounds().Top());

        const Engine::Rect room = Find("HomeLayer")->GetChildren().front()->GetWorldBounds();
        // Two opposite corners, each moved in by one unit to stay off the edges, are enough to
        // show that the room covers the page.
        EXPECT_TRUE(room.Contains(page.origin + Engine::Vec2{1, 1}) && room.Contains({767, page.Top() - 1})) << height;
        EXPECT_LT(room.Top(), height);

        for (const char* gadget : {"Palm", "Scooter", "Robot", "Fountain"}) {
            // A position is relative to the parent, so the parent converts it for comparison with
            // world bounds.
            const Engine::Vec2 foot = Find(gadget)->GetParent()->ToWorld(Find(gadget)->GetPosition());
            EXPECT_TRUE(page.Contains(foot)) << gadget << " at " << height;
            EXPECT_THAT(Buttons("Profile", [&](Engine::Node& button) { return button.Contains(foot); }), IsEmpty())
                << gadget << " at " << height;
        }
    }
}

} // namespace

} // namespace Zel::UI
