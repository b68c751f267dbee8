/*
 * Steps animations frame by frame on a test stage and checks node properties and the order of
 * callbacks. The fixture loads one scene whose timeline has "enter" and "exit", and notes events
 * and endings together in one list. A second lasts 60 frames, so "enter" takes 30. Several tests
 * change the timeline or remove its scene from inside a callback.
 */
#include "engine/scene_file/timeline.h"

#include "tests/stage/scene_fixture.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>

namespace Zel::Engine {
namespace {

using testing::ElementsAre;

class Timelines : public testing::Test {
protected:
    Timelines()
    {
        // The events are written out of order on purpose: they must be heard by time. Panel has an
        // "enter" of its own, which plays along with the outer one.
        root = stage.Add(scenes
                             .Load(R"(
            <Node>
              <Node name="Panel" scale="3">
                <animation name="enter" duration="0.25"><track of="color" keys="0:#000000 0.25:#FF0000"/></animation>
              </Node>
              <animation name="enter" duration="0.5">
                <track node="Panel" of="scale" keys="0:0.5 0.5:1,2"/>
                <track node="Panel" of="visible" keys="0:true 0.5:false"/>
                <track of="offset" keys="0.25:0,8 0.5:0,0" ease="in"/>
                <event at="0.5" name="last"/>
                <event at="0" name="first"/>
                <event at="0.25" name="middle"/>
              </animation>
              <animation name="exit" duration="0.1"><track of="opacity" keys="0:1 0.1:0"/></animation>
            </Node>)")
                             .get());
        panel = root->GetChildByName("Panel");
        timeline = root->FindAction<Timeline>();
        timeline->SetFrameEventCallback([this](const std::string& event) { heard.push_back(event); });
        timeline->SetEndCallback("enter", [this] { heard.push_back("entered"); });
        timeline->SetEndCallback("exit", [this] { heard.push_back("left"); });
    }

    Testing::Stage stage;
    Testing::SceneFixture scenes;
    // Weak, so that a test can see the scene die. The plain pointers below are valid only as long
    // as the scene is.
    WeakRef<Node> root;
    Node* panel;
    Timeline* timeline;
    std::vector<std::string> heard;
};

TEST_F(Timelines, ASceneLooksAsWrittenUntilAnAnimationPlaysThroughItsKeys)
{
    const auto exit = *timeline->FindAnimation("exit");
    // 0.1 seconds at 60 frames a second.
    EXPECT_EQ(exit.end - exit.start, 6);
    stage.RunFrames(5);
    // The key at time 0 asks for 0.5, but keys do not count until the animation plays.
    EXPECT_EQ(panel->GetScale(), Vec2(3, 3));

    timeline->Play("enter");
    EXPECT_EQ(panel->GetScale(), Vec2(0.5f, 0.5f));
    // The first offset key is at 0.25 seconds, and its value also holds before that time.
    EXPECT_EQ(root->GetOffset(), Vec2(0, 8));
    stage.RunFrames(15);
    // Frame 15 of 30 is halfway from 0.5 to 2, which is 1.25.
    EXPECT_NEAR(panel->GetScale().y, 1.25f, 1e-3);
    EXPECT_EQ(panel->GetTint(), kRed);
    stage.RunFrames(14);
    // Visibility does not blend: it stays true up to the very frame of the next key.
    EXPECT_TRUE(panel->IsVisible());
    // Offset runs from frame 15 to 30, so this is 14/15 of the way. Easing in squares that,
    // leaving 8 * (1 - 196/225), about 1.03.
    EXPECT_NEAR(root->GetOffset().y, 8 * (1 - 14 * 14 / 225.f), 1e-3);
    EXPECT_THAT(heard, ElementsAre("first", "middle"));
    stage.RunFrames(1);
    EXPECT_EQ(panel->GetScale(), Vec2(1, 2));
    EXPECT_FALSE(panel->IsVisible() || timeline->IsPlaying());
    stage.RunFrames(60);
    EXPECT_THAT(heard, ElementsAre("first", "middle", "last", "entered"));
}

TEST_F(Timelines, ALoopRaisesItsEventsEveryRoundAtAnySpeed)
{
    // Each stage frame now covers 30 animation frames, a whole round, so two frames must raise
    // everything twice.
    timeline->SetSpeed(30);
    timeline->Play("enter", Timeline::Repeat::Loop);
    // An unknown name must leave the running loop alone.
    timeline->Play("unknown");
    stage.RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("first", "middle", "last", "entered", "first", "middle", "last", "entered"));
}

TEST_F(Timelines, AnEventMayPlayAnotherAnimationWhoseEndRemovesTheScene)
{
    timeline->SetFrameEventCallback([this](const std::string& event) {
        // Both callbacks replace themselves while they run and then go on using their captures, so
        // the timeline must keep a running callback alive.
        timeline->SetFrameEventCallback(nullptr);
        timeline->Play("exit");
        heard.push_back(event);
    });
    timeline->SetEndCallback("exit", [this] {
        timeline->SetEndCallback("exit", nullptr);
        root->RemoveFromParent();
        heard.push_back("removed");
    });
    // One step now passes the end of either animation. "middle", "last" and "entered" must still
    // stay unheard, because "exit" has taken over from "enter".
    timeline->SetSpeed(100);
    timeline->Play("enter");
    stage.RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("first", "removed"));
    EXPECT_FALSE(root);
}

TEST_F(Timelines, RemovingTheSceneInAnEventSilencesTheRest)
{
    timeline->SetFrameEventCallback([this](const std::string& event) {
        root->RemoveFromParent();
        heard.push_back(event);
    });
    timeline->SetSpeed(100);
    timeline->Play("enter");
    // The first step alone would reach all three events and the end, but the removal must cut it
    // short.
    stage.RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(Timelines, AnAnimationOutlivesTheNodesThatItMoves)
{
    timeline->Play("enter");
    // The tracks for Panel have lost their node, yet the animation must run to its end and report
    // it.
    panel->RemoveFromParent();
    stage.RunFrames(30);
    EXPECT_EQ(heard.back(), "entered");
}

TEST_F(Timelines, AutoplayLoopsByItself)
{
    const auto wheel = scenes.Load(R"(
        <Node autoplay="spin">
          <animation name="spin" duration="1"><track of="rotation" keys="0:0 1:360"/></animation>
        </Node>)");
    stage.Add(wheel.get());
    // 75 frames are 1.25 rounds, so the wheel is a quarter turn into its second.
    stage.RunFrames(75);
    EXPECT_NEAR(wheel->GetRotation(), 90, 0.1);
}

} // namespace
} // namespace Zel::Engine
