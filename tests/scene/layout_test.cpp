/*
 * Checks how containers arrange, tick and swap their children, on a stage that runs frames on
 * demand. Each test puts sized nodes into the stage's scene, drives one helper through its public
 * fields or calls, and reads the result back from the nodes. An animated section change needs
 * frames to pass before it is complete; one without animation shows at once.
 */
#include "scene/layout/box_layout.h"
#include "scene/layout/buttons_set.h"
#include "scene/layout/section_controller.h"
#include "tests/stage/stage.h"

#include <gtest/gtest.h>

namespace Zel::Kovo {
namespace {

using Engine::Size;
using Engine::Vec2;

template <class T>
T* AddSized(Engine::Node& parent, Size size)
{
    auto* child = Engine::create<T>();
    child->SetSize(size);
    parent.AddChild(child);
    return child;
}

TEST(BoxLayout, SizesTheLayoutToItsChildrenWithinBounds)
{
    // Along the axis sizes add up: 100 + 50 + 100, two gaps of 5 and margins of 10 make 280.
    // Across it the largest child counts: 60 + 20 = 80. The middle child starts at 10 + 100 + 5 =
    // 115; in the vertical case it is centred at (120 - 50) / 2 = 35.
    const struct {
        BoxLayout::Type type;
        float pinnedHeight;
        Size size;
        Vec2 middleChild;
    } cases[] = {{BoxLayout::Type::Horizontal, 0, {280, 80}, {115, 10}},
                 {BoxLayout::Type::Vertical, 0, {120, 170}, {35, 55}},
                 {BoxLayout::Type::Horizontal, 100, {280, 100}, {115, 20}}};
    Testing::Stage stage;
    for (const auto& [type, pinnedHeight, size, middleChild] : cases) {
        BoxLayout box(stage.Add(Engine::create<Engine::Layout>()), type);
        for (const Size child : {Size{100, 40}, Size{50, 60}, Size{100, 40}}) {
            AddSized<Engine::Widget>(*box.layout, child);
        }
        box.margin = {10, 10, 10, 10};
        box.spacing = 5;
        // Equal lower and upper bounds fix the height at 100, which centres the 60-high child at
        // (100 - 60) / 2 = 20. Zero leaves the default bounds.
        if (pinnedHeight > 0) {
            box.minSize.height = box.maxSize.height = pinnedHeight;
        }
        box.DoLayout();
        stage.RunFrames();

        EXPECT_EQ(box.layout->GetSize(), size);
        EXPECT_EQ(box.layout->GetChildren()[1]->GetBounds().origin, middleChild);
    }
}

TEST(BoxLayout, ALoneChildTakesTheWholeMarginEitherWayAndNoneLeavesOnlyTheMargin)
{
    // Spacing lies only between children, so it adds nothing here: one child gives 100 + 20 by 40
    // + 20, and none gives 20 by 20.
    const struct {
        BoxLayout::Type type;
        int children;
        Size size;
    } cases[] = {{BoxLayout::Type::Horizontal, 1, {120, 60}},
                 {BoxLayout::Type::Vertical, 1, {120, 60}},
                 {BoxLayout::Type::Vertical, 0, {20, 20}}};
    Testing::Stage stage;
    for (const auto& [type, children, size] : cases) {
        BoxLayout box(stage.Add(Engine::create<Engine::Layout>()), type);
        for (int child = 0; child < children; ++child) {
            AddSized<Engine::Widget>(*box.layout, {100, 40});
        }
        box.margin = {10, 10, 10, 10};
        box.spacing = 5;
        box.DoLayout();
        stage.RunFrames();

        EXPECT_EQ(box.layout->GetSize(), size);
        if (children > 0) {
            EXPECT_EQ(box.layout->GetChildren()[0]->GetBounds().origin, Vec2(10, 10));
        }
    }
}

TEST(ButtonsSet, ATapMovesTheTickUnlessTheFilterRefuses)
{
    Testing::Stage stage;
    std::vector<Engine::CheckBox*> boxes;
    // Boxes 90 wide stand 100 apart, so a tap on the centre of one cannot reach its neighbour.
    for (const float x : {0.f, 100.f, 200.f}) {
        boxes.push_back(AddSized<Engine::CheckBox>(stage.GetScene(), {90, 90}));
        boxes.back()->SetPosition({x, 0});
    }
    ButtonsSet set(boxes, 0);
    const auto ticksAfterTap = [&](int index) {
        stage.Tap(*boxes[index]);
        std::string ticks;
        for (const auto* box : boxes) {
            ticks += box->IsSelected() ? 'x' : '.';
        }
        return ticks;
    };

    EXPECT_EQ(ticksAfterTap(2), "..x");
    // With no filter, a second tap clears the tick.
    EXPECT_EQ(ticksAfterTap(2), "...");
    set.filter = [](int index) { return index == 0; };
    EXPECT_EQ(ticksAfterTap(0), "x..");
    // Once a filter is set, a second tap leaves the tick in place even though index 0 is accepted.
    EXPECT_EQ(ticksAfterTap(0), "x..");
    EXPECT_EQ(ticksAfterTap(1), "x..");
}

TEST(SectionController, PagesSlideAndASectionMayHaveNone)
{
    struct Pages : ISectionSource {
        Engine::Node* Create(int section, Size size) override
        {
            // Sections from 2 up have no page, so the controller must cope with null.
            auto* page = section < 2 ? Engine::create<Engine::Node>() : nullptr;
            if (page) {
                page->SetSize(size);
            }
            return page;
        }
    };
    Testing::Stage stage;
    const auto* host = AddSized<Engine::Node>(stage.GetScene(), {400, 300});
    const auto& pages = host->GetChildren();
    SectionController controller(std::make_shared<Pages>(), stage.GetScene().GetChildren()[0], 0);
    // The result is the length of the slide in seconds: 0 here, although animation is asked for.
    EXPECT_EQ(controller.SetSection(0, true), 0);

    EXPECT_EQ(controller.SetSection(1, true), 0.5f);
    // Half of the 0.5 seconds has passed, so each page is 400 / 2 = 200 from its resting place,
    // the old one leaving to the left. The old page stays in the host until the slide ends.
    stage.Wait(0.25f);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NEAR(pages[0]->GetPosition().x, -200, 0.1f);
    EXPECT_NEAR(pages[1]->GetPosition().x, 200, 0.1f);
    stage.Wait(0.25f);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->GetPosition(), Vec2(0, 0));

    EXPECT_EQ(controller.SetSection(2, false), 0);
    // The reference is to the host's live child list, so it shows the removal with no frame run.
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(controller.GetSection(), 2);
}

} // namespace
} // namespace Zel::Kovo
