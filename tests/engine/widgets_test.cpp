/*
 * Drives buttons, check boxes, sliders, layouts and lists on a simulated stage and compares what
 * they report or show. A test builds a small tree, puts one finger down, moves and lifts it, runs
 * frames where layout or motion needs time, then reads positions, events or pixels. The fixture
 * keeps the finger's place and one click counter for the buttons it makes. A press must come first
 * in a gesture, since moving and releasing go on from the point that it stored.
 */
#include "engine/widgets/check_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/slider.h"
#include "tests/common/resource_folders.h"
#include "tests/stage/stage.h"

#include <gtest/gtest.h>

namespace Zel::Engine {
namespace {

class Widgets : public testing::Test {
protected:
    Widgets() { _stage.UseResources(Testing::GetBakedResources()); }

    template <class T>
    T* Add(Size size, Node* parent = nullptr)
    {
        auto* node = create<T>();
        node->SetSize(size);
        (parent ? parent : &_stage.GetScene())->AddChild(node);
        return node;
    }

    // The button has no parent yet; the caller hangs it up. All of them count into _clicks, so the
    // count does not tell which one was clicked.
    Button* MakeButton()
    {
        auto* button = create<Button>();
        button->SetSize({200, 100});
        button->SetClickCallback([this] { ++_clicks; });
        return button;
    }

    // Shows 300 points of twenty buttons, each 100 high.
    ListView* AddList()
    {
        auto* list = Add<ListView>({200, 300});
        for (int index = 0; index < 20; ++index) {
            list->AddItem(MakeButton());
        }
        _stage.RunFrames();
        return list;
    }

    // The y axis points up. Twenty entries are 2000 high, so at the top the inner node stands at
    // 300 - 2000 = -1700 and this gives 0; at the bottom it stands at 0 and this gives 1700. The
    // 300 is the view height set in AddList.
    static float Scrolled(const ListView* list)
    {
        return list->GetInnerPosition().y + list->GetInnerSize().height - 300;
    }

    void Press(const Node* node) { _stage.Press(_finger = node->GetWorldBounds().Center()); }
    void Release() { _stage.Release(_finger); }

    // Splits the way into equal steps, so that a list can measure a speed: {0, 100} in 5 makes
    // steps of 20. With the default the finger jumps there at once.
    void Move(Vec2 distance, int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            _stage.MoveTo(_finger += distance / static_cast<float>(frames));
        }
    }

    Testing::Stage _stage;
    Vec2 _finger;
    int _clicks = 0;
};

TEST_F(Widgets, AButtonClicksOnlyWhenReleasedInside)
{
    Button* button = MakeButton();
    _stage.Add(button);
    Press(button);
    EXPECT_TRUE(button->IsHighlighted());
    // The press was 100 from the right edge, so this ends 200 beyond it.
    Move({300, 0});
    EXPECT_FALSE(button->IsHighlighted());
    Release();
    EXPECT_EQ(_clicks, 0);

    // Leaving does not spoil the press: the finger comes back before it lifts, and that counts.
    Press(button);
    Move({300, 0});
    Move({-300, 0});
    Release();
    EXPECT_EQ(_clicks, 1);
    EXPECT_FALSE(button->IsHighlighted());
}

TEST_F(Widgets, AButtonThatIsDisabledHiddenOrRemovedUnderTheFingerDoesNotClick)
{
    // The second mishap hits the button itself, the others the panel above it.
    const std::function<void(Layout*)> mishaps[] = {
        [](Layout* panel) { panel->SetEnabled(false); },
        [](Layout* panel) { static_cast<Widget&>(*panel->GetChildren().front()).SetTouchEnabled(false); },
        [](Layout* panel) { panel->SetVisible(false); }, [](Layout* panel) { panel->RemoveFromParent(); }};
    for (const auto& mishap : mishaps) {
        auto* panel = Add<Layout>({});
        Button* button = MakeButton();
        panel->AddChild(button);
        Press(button);
        mishap(panel);
        Release();
    }
    // The four rounds share the counter, so a click in any of them would show here.
    EXPECT_EQ(_clicks, 0);
}

TEST_F(Widgets, AClickCallbackMayReplaceItselfAndRemoveItsButton)
{
    auto* button = Add<Button>({10, 10});
    std::string heard;
    // The first call inside replaces the very function that is running, and its captures are still
    // read afterwards. The word is 64 characters long so that common string implementations keep
    // it on the heap, where reading it after its destruction is more likely to be noticed.
    button->SetClickCallback([&heard, button, word = std::string(64, 'a')] {
        button->SetClickCallback({});
        button->RemoveFromParent();
        heard = word;
    });
    _stage.RunFrames();
    _stage.Tap(*button);
    EXPECT_EQ(heard.size(), 64u);
}

TEST_F(Widgets, ACheckBoxTellsOfClicksOnlyAndShowsTheChildOfItsState)
{
    auto* box = Add<CheckBox>({10, 10});
    auto* mark = create<Node>();
    mark->SetName("On");
    box->AddChild(mark);
    std::vector<CheckBox::Event> events;
    box->SetEventCallback([&](CheckBox&, CheckBox::Event event) { events.push_back(event); });
    EXPECT_FALSE(mark->IsVisible());

    _stage.Tap(*box);
    EXPECT_TRUE(mark->IsVisible());
    _stage.Tap(*box);
    // Setting the state from code moves the mark but adds no third event.
    box->SetSelected(true);
    EXPECT_TRUE(mark->IsVisible());
    EXPECT_EQ(events, (std::vector{CheckBox::Event::Selected, CheckBox::Event::Unselected}));
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsEnds)
{
    using enum Slider::Event;
    auto* slider = Add<Slider>({200, 50});
    std::vector<std::pair<Slider::Event, int>> heard;
    // Stores the percentage as it stands during the event, which also pins that the value changes
    // before Pressed is told.
    slider->SetEventCallback([&](Slider::Event event) { heard.emplace_back(event, slider->GetPercent()); });
    Press(slider);
    Move({500, 0});
    // The slider already stands at 100, so this step must tell nothing.
    Move({10, 0});
    Release();
    slider->SetEnabled(false);
    _stage.Tap(*slider);
    EXPECT_EQ(heard, (decltype(heard){{PercentChanged, 50}, {Pressed, 50}, {PercentChanged, 100}, {Released, 100}}));
}

TEST_F(Widgets, RowsAndColumnsKeepMarginsAndGravityAsChildrenChange)
{
    auto* panel = Add<Layout>({300, 200});
    auto* first = Add<Widget>({10, 10}, panel);
    auto* second = Add<Widget>({50, 60}, panel);
    // Margins read left, top, right, bottom.
    first->SetLinearParameter({{1, 2, 3, 4}, Gravity::End});
    second->SetLinearParameter({{5, 6, 5, 6}, Gravity::Center});
    second->SetAnchor({0.5f, 0.5f});
    panel->SetLayoutType(LayoutType::Horizontal);
    _stage.RunFrames();
    // The new size alone has to bring about another layout; the type is not set again.
    first->SetSize({100, 40});
    _stage.RunFrames();
    EXPECT_EQ(first->GetBounds().origin, Vec2(1, 4));
    // In x, 1 + 100 + 3 for the first child and its margins, then 5 more, is 109. In y, (200 - 60)
    // / 2 is 70. The anchor in the middle must not shift the bounds.
    EXPECT_EQ(second->GetBounds().origin, Vec2(109, 70));

    panel->SetLayoutType(LayoutType::Vertical);
    _stage.RunFrames();
    // Columns fill from the top: 200 - 2 - 40 = 158, and at the right end 300 - 3 - 100 = 197. The
    // second follows at 158 - 4 - 6 - 60 = 88.
    EXPECT_EQ(first->GetBounds().origin, Vec2(197, 158));
    EXPECT_EQ(second->GetBounds().origin, Vec2(125, 88));
}

TEST_F(Widgets, AListTakesOverADragFromAButtonButNotATremor)
{
    ListView* list = AddList();
    Press(list->GetItem(1));
    Move({0, 5});
    Release();
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(Scrolled(list), 0);

    Press(list->GetItem(1));
    Move({0, 100}, 5);
    EXPECT_FALSE(list->GetItem(1)->IsHighlighted());
    // The finger rests before it lifts, so the speed of the drag must have died away by then.
    _stage.RunFrames(30);
    Release();
    _stage.RunFrames(60);
    EXPECT_EQ(_clicks, 1);
    EXPECT_NEAR(Scrolled(list), 100, 0.5) << "a finger that has come to rest flings nothing";
}

TEST_F(Widgets, AFlungListCoastsUntilAPressThatIsNoClick)
{
    ListView* list = AddList();
    Press(list);
    Move({0, 200}, 5);
    Release();
    _stage.RunFrames(10);
    const float scrolled = Scrolled(list);
    // The drag itself accounts for 200; the rest must come from coasting.
    EXPECT_GT(scrolled, 400);

    // A button lies under this tap, yet the tap may only stop the list where it stands.
    _stage.Tap(*list);
    _stage.RunFrames(60);
    EXPECT_EQ(Scrolled(list), scrolled);
    EXPECT_EQ(_clicks, 0);
}

TEST_F(Widgets, AListBouncesBackExactlyToItsEnds)
{
    ListView* list = AddList();
    Press(list);
    Move({0, -200}, 5);
    EXPECT_LT(Scrolled(list), -50);
    Release();
    _stage.RunFrames(60);
    EXPECT_EQ(Scrolled(list), 0);

    // Entry 14 at the top means 1400 scrolled of at most 1700. The drag brings it to 1600 and the
    // fling carries it on towards the end.
    list->JumpToItem(14);
    Press(list);
    Move({0, 200}, 3);
    Release();
    _stage.RunFrames(120);
    EXPECT_EQ(list->GetInnerPosition().y, 0);
}

TEST_F(Widgets, TheWheelScrollsNoFurtherThanTheEnds)
{
    ListView* list = AddList();
    int lastSeen = 0;
    list->SetScrollCallback([&] { lastSeen = list->GetFirstVisibleIndex(); });
    list->OnWheel(-2);
    _stage.RunFrames(60);
    // Two notches make 240, so one is worth 120. That puts entry 2, which spans 200 to 300, at the
    // top of the view.
    EXPECT_NEAR(Scrolled(list), 240, 0.5);
    EXPECT_EQ(lastSeen, 2);

    list->OnWheel(50);
    _stage.RunFrames(3);
    EXPECT_EQ(Scrolled(list), 0);
}

TEST_F(Widgets, EntriesComeAndGoInOrderAndTheListKeepsWithinThem)
{
    ListView* list = AddList();
    list->SetItemMargin(10);
    Widget* second = list->GetItem(1);
    list->RemoveItem(0);
    Button* added = MakeButton();
    list->InsertItem(added, 1);
    list->InsertItem(MakeButton(), 0);
    // The second entry moved to 0 by the removal and back to 1 by the insertion in front, which
    // also pushed the added one to 2.
    EXPECT_EQ(list->GetItem(1), second);
    EXPECT_EQ(list->GetItem(2), added);

    // No frame has run since the entries changed, so the jump must reckon with the new order and
    // margin by itself.
    list->JumpToItem(2);
    EXPECT_EQ(added->GetWorldBounds().Top(), 300);
    EXPECT_EQ(list->GetInnerSize().height, 21 * 100 + 20 * 10);

    list->RemoveAllItems();
    _stage.RunFrames();
    EXPECT_EQ(list->GetInnerPosition().y, 0);
    EXPECT_EQ(list->GetFirstVisibleIndex(), -1);
}

TEST_F(Widgets, AListIsLetGoWhenTheEntryUnderTheFingerIsDropped)
{
    ListView* list = AddList();
    Press(list->GetItem(0));
    Move({0, -200}, 5);
    // The finger is not lifted in this test: the list has to end the drag on its own and then
    // return from beyond its top.
    list->RemoveItem(0);
    _stage.RunFrames(60);
    EXPECT_FALSE(list->IsDragging());
    EXPECT_EQ(Scrolled(list), 0);
}

TEST_F(Widgets, EntriesOutOfViewAreNotDrawn)
{
    struct Entry : Widget {
        void Draw(DrawList&, const DrawState&) override { isDrawn = true; }
        bool isDrawn = false;
    };
    auto* list = Add<ListView>({200, 300});
    std::vector<Entry*> entries;
    for (int index = 0; index < 9; ++index) {
        // Add hangs the entry in the scene first, and AddItem then takes it over into the list.
        list->AddItem(entries.emplace_back(Add<Entry>({200, 100})));
    }
    list->JumpToItem(3);
    _stage.Draw();
    std::string drawn;
    for (const Entry* entry : entries) {
        drawn += entry->isDrawn ? '#' : '.';
    }
    // Entries 3 to 5 fill the view, and one more on each side is drawn.
    EXPECT_EQ(drawn, "..#####..") << "the neighbours' badges may reach into view";
}

TEST_F(Widgets, AStretchedButtonKeepsItsEdgesAndItsChildrenSinkWithIt)
{
    constexpr Color kInk{0x26, 0x22, 0x2E};
    auto* button = Add<Button>({600, 300});
    button->SetImage("Ui/button_go.png");
    auto* child = Add<Layout>({20, 20}, button);
    child->SetPosition({100, 100});
    child->SetFill(kRed);
    EXPECT_EQ(_stage.ColorAt({598, 150}), kInk);
    // Ten from the edge the face colour has already begun, so the border was not stretched along
    // with the button.
    EXPECT_EQ(_stage.ColorAt({590, 150}), (Color{0x3D, 0xB4, 0x65}));
    EXPECT_EQ(_stage.ColorAt({300, 298}), kInk);
    EXPECT_EQ(_stage.ColorAt({110, 121}), kRed);

    Press(button);
    // The point at 700 lies outside the button. The same colour at its top edge means that the
    // face has sunk away from there.
    EXPECT_EQ(_stage.ColorAt({300, 298}), _stage.ColorAt({700, 700}));
    EXPECT_NE(_stage.ColorAt({110, 121}), kRed);
    EXPECT_EQ(_stage.ColorAt({110, 99}), kRed);
}

} // namespace
} // namespace Zel::Engine
