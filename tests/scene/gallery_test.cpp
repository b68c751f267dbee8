/*
 * Loads dialogs and widgets as baked scenes with the game's own readers, and checks how they move,
 * take touches and allocate. The fixture fills the engine's reader registry, then a test loads a
 * scene and adds it to a stage whose frames are run by hand. The registry is shared by the whole
 * process, so it is cleared before and after each test.
 */
#include "engine/scene_file/reader_registry.h"
#include "engine/scene_file/timeline.h"
#include "scene/loading/custom_readers.h"
#include "tests/common/allocations.h"
#include "tests/stage/scene_fixture.h"
#include "tests/stage/stage.h"

#include <gtest/gtest.h>

namespace Zel::Kovo {
namespace {

using namespace Engine;

class SharedLook : public testing::Test {
protected:
    SharedLook()
    {
        ReaderRegistry::Clear();
        ReaderRegistry::Register("SkeletonAnimationReader", &GetReader<SkeletonAnimationReader>);
        ReaderRegistry::Register("ListViewReader", &GetReader<ListViewReader>);
        ReaderRegistry::Register("TextReader", &GetReader<TextReader>);
    }

    ~SharedLook() override { ReaderRegistry::Clear(); }

    Testing::SceneFixture _scenes;
    Testing::Stage _stage{{768, 1365}};
};

TEST_F(SharedLook, ADialogShieldsTheScreenAndComesToRestInItsPlace)
{
    const auto dialog = _scenes.Load(R"(<Node size="100% 100%">
        <include file="_dialog.xml"/>
        <Layout name="Panel" style="panel" center="50% 400" size="600 400">
          <include file="_ribbon.xml" title="Сейф"/>
          <include file="_close.xml"/>
        </Layout>
      </Node>)");
    _stage.Add(dialog.get());
    const Node* panel = dialog->GetChildByName("Panel");
    // The second enter starts from what exit left, so a change that enter fails to undo shows in
    // the bounds or the opacity.
    for (const char* animation : {"enter", "exit", "enter"}) {
        dialog->FindAction<Timeline>()->Play(animation);
        _stage.Wait(0.3f);
    }
    // The centre is at 768 / 2 = 384 across and 400 up, so the origin is 384 - 300 = 84 by 400 -
    // 200 = 200.
    EXPECT_EQ(panel->GetWorldBounds(), (Rect{{84, 200}, {600, 400}}));
    EXPECT_EQ(panel->GetOpacity(), 1);

    const Director& director = _stage.GetDirector();
    EXPECT_EQ(director.FindTouchTarget({5, 1360}), dialog->GetChildByName("Back"));
    EXPECT_EQ(director.FindTouchTarget({384, 400}), panel);
    // The point lies 4 to the right of the panel's edge at 684: the button is hit even where it
    // overhangs its parent.
    EXPECT_EQ(director.FindTouchTarget({688, 590}), panel->GetChildByName("CloseButton"));
}

TEST_F(SharedLook, AnIdleFrameOfEveryWidgetAllocatesNothing)
{
    if (!Testing::CanCountAllocations()) {
        GTEST_SKIP() << "needs the address sanitizer";
    }
    ASSERT_TRUE(_stage.Add(_scenes.Load(R"(<include file="_gallery.xml"/>)").get()));
    const auto idle = [this] {
        for (int frame = 0; frame < 60; ++frame) {
            _stage.Wait(0.1f);
            _stage.Draw();
        }
    };
    EXPECT_GT(Testing::CountAllocations(idle), 0) << "the first frames fill the caches";
    EXPECT_EQ(Testing::CountAllocations(idle), 0);
}

} // namespace
} // namespace Zel::Kovo
