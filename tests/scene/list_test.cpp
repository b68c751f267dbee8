/*
 * Checks a list that keeps only a window of its entries as nodes and exchanges them as it scrolls.
 * Open replaces the list in the stage's scene and returns a controller fed by Entries, so one test
 * can open several lists in turn. Places are read in world points, with the view's bottom at 0 and
 * its top at 650.
 */
#include "scene/lists/list_controller.h"
#include "scene/lists/list_view_with_offsets.h"
#include "tests/stage/stage.h"

#include <climits>
#include <gtest/gtest.h>

namespace Zel::Kovo {
namespace {

constexpr float kEntryHeight = 100;
constexpr float kViewHeight = 650;

struct Entries : IListItemsSource {
    explicit Entries(int count) : count(count) {}

    int GetCount() const override { return count; }
    Engine::Node* Create(int) override
    {
        auto* node = Engine::create<Engine::Node>();
        node->SetSize({400, kEntryHeight});
        return node;
    }

    int count;
};

class WindowedList : public testing::Test {
protected:
    ListController Open(int count, int firstIndex)
    {
        _stage.GetScene().RemoveAllChildren();
        _list = _stage.Add(Engine::create<ListViewWithOffsets>());
        _list->SetSize({400, kViewHeight});
        _list->SetOffsets(0, 40);
        // The 20 is the most entries held at once, which the window test checks.
        return {std::make_shared<Entries>(count), _list, firstIndex, 5, 20};
    }

    Testing::Stage _stage;
    ListViewWithOffsets* _list = nullptr;
};

TEST_F(WindowedList, OpensAtTheAskedItemOrTheNearestThatExists)
{
    // An index out of range gives the nearest entry, and an empty list gives -1. At the far end
    // entries 94 to 99 fill the heights 40 to 640, so 94 is the highest whole one. Three entries
    // fit the view, so 0 stays on top.
    const struct {
        int count, asked, top;
    } cases[] = {{100, 37, 37}, {100, -5, 0}, {100, INT_MAX, 94}, {3, 2, 0}, {0, 7, -1}};
    for (const auto& [count, asked, top] : cases) {
        const auto controller = Open(count, asked);
        _stage.RunFrames(5);
        EXPECT_EQ(controller.GetTopItemIndex(), top) << count << " items from " << asked;
    }
}

TEST_F(WindowedList, TheWindowFollowsBothWaysWithoutMovingWhatIsOnScreen)
{
    auto controller = Open(60, 0);
    for (const float end : {100.f, 0.f}) {
        for (int step = 0; step < 12; ++step) {
            // A jump reaches the end of the loaded window, not of all 60 entries, so it takes
            // several, each with a frame after it in which the window can move on.
            _list->JumpToPercentVertical(end);
            const int top = controller.GetTopItemIndex();
            const float place = controller.GetItem(top)->GetWorldBounds().Top();
            _stage.RunFrames();

            ASSERT_NEAR(controller.GetItem(top)->GetWorldBounds().Top(), place, 0.01f);
            ASSERT_LE(controller.GetItemsCount(), 20);
        }
        if (end > 0) {
            EXPECT_NEAR(controller.GetItem(59)->GetWorldBounds().Bottom(), 40, 0.01f);
        }
    }
    EXPECT_EQ(controller.GetTopItemIndex(), 0);
}

TEST_F(WindowedList, ScrollsToTheTopFromOutsideTheWindow)
{
    auto controller = Open(100, 50);
    controller.ScrollToTop();
    // Entry 0 must be loaded and in place already, as no frame is run after the call.
    EXPECT_EQ(controller.GetItem(0)->GetWorldBounds().Top(), kViewHeight);
}

TEST_F(WindowedList, AFingerMustTravelTwentyPointsToScroll)
{
    const auto controller = Open(100, 0);
    // A move of 19 points leaves the position at 1, its value at the top; 40 points are enough to
    // lower it.
    _stage.Drag({200, 300}, {200, 319});
    EXPECT_EQ(controller.GetScrollPosition(), 1);
    _stage.Drag({200, 300}, {200, 340});
    EXPECT_LT(controller.GetScrollPosition(), 1);
}

} // namespace
} // namespace Zel::Kovo
