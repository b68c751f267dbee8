/*
 * Checks how the director changes scenes, finds the node under a press, cancels touches and
 * converts between pixels and points. Its probes are coloured squares that log every touch, wheel
 * turn, entry and exit under their own names, so one log shows the order of events across several
 * nodes. Colours read from the rendered frame show how far a transition has come. The log belongs
 * to the fixture and is shared by all probes.
 */
#include "engine/nodes/color_layer.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>

namespace Zel::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

constexpr Color kBlue{0, 0, 255};
constexpr Vec2 kInside{50, 50};

// A square at the origin that takes touches and notes all that happens to it.
class Probe : public ColorLayer {
public:
    Probe(Log& log, const std::string& name, Color color = kWhite) : ColorLayer(color, {100, 100}), _log(log)
    {
        SetName(name);
    }

    bool AcceptsTouchAt(Vec2 world) const override { return Contains(world); }
    bool ClipsChildren() const override { return true; }
    void OnTouchBegan(const Touch&) override { Note("began"); }
    void OnTouchEnded(const Touch&) override { Note("ended"); }
    void OnTouchCancelled(const Touch&) override { Note("cancelled"); }
    bool OnWheel(float) override { return Note("wheel"), takesWheel; }

    // Called for every event that is noted, including those the hook itself sets off, so a hook
    // that removes its probe has to bear being entered again.
    std::function<void()> afterNote = [] {};
    bool takesWheel = false;

private:
    void OnEnterTransitionFinished() override { Note("entered"); }
    void OnExit() override { Note("exited"); }

    void Note(const std::string& event)
    {
        afterNote();
        _log.push_back(GetName() + ' ' + event);
    }

    Log& _log;
};

class Directing : public testing::Test {
protected:
    Probe* Add(Node& parent, const std::string& name, int zOrder = 0)
    {
        auto* probe = create<Probe>(log, name);
        parent.AddChild(probe, zOrder);
        // Entering a running scene is noted too, so the log is emptied to let a test begin with
        // its own events.
        log.clear();
        return probe;
    }

    Scene* MakeScene(const std::string& name, Color color)
    {
        auto* scene = create<Scene>();
        scene->AddChild(create<Probe>(log, name, color));
        return scene;
    }

    Log TakeLog() { return std::exchange(log, {}); }

    // Declared before the stage and so destroyed after it, since probes may still note their exit
    // while the stage is taken down.
    Log log;
    Testing::Stage stage{{200, 200}};
    Director& director = stage.GetDirector();
};

MATCHER_P(IsAbout, color, "")
{
    // The differences of the three channels are added up, and alpha is ignored. {126, 0, 130} is 4
    // away from {128, 0, 128} and matches.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 6;
}

TEST_F(Directing, ACrossFadeShowsBothScenesTakesNoTouchesAndFreesTheOldScene)
{
    // A weak reference, so that the test itself does not keep the old scene alive when it asks
    // whether it was freed.
    const WeakRef<Scene> old = MakeScene("old", kRed);
    director.RunScene(old);
    stage.Press(kInside);
    director.ReplaceScene(MakeScene("new", kBlue), Transition::CrossFade(0.5f));
    // The press is still down when the scene is replaced, and the old scene gets its cancellation
    // at once, before a frame passes.
    EXPECT_THAT(TakeLog(), ElementsAre("old entered", "old began", "old cancelled"));

    stage.Tap(kInside);
    stage.RunFrames(13);
    EXPECT_THAT(stage.ColorAt(kInside), IsAbout(Color{128, 0, 128}));
    stage.RunFrames(14);
    // The tap during the fade reached neither scene, and neither has exited or entered yet. Both
    // happen only when the fade is over.
    EXPECT_THAT(log, IsEmpty());

    stage.RunFrames();
    EXPECT_FALSE(old);
    stage.Tap(kInside);
    EXPECT_THAT(log, ElementsAre("old exited", "new entered", "new began", "new ended"));
}

TEST_F(Directing, AFadePassesThroughItsColour)
{
    director.RunScene(MakeScene("old", kRed));
    director.ReplaceScene(MakeScene("new", kBlue), Transition::Fade(1));
    // The first half of the second darkens the old scene and the second half lights up the new
    // one: half red at 0.25, black at 0.5, half blue at 0.75.
    for (const Color expected : {Color{128, 0, 0}, kBlack, Color{0, 0, 128}, kBlue}) {
        stage.Wait(0.25f);
        EXPECT_THAT(stage.ColorAt(kInside), IsAbout(expected));
    }
}

TEST_F(Directing, ASceneMayBeReplacedWhileItIsStillComingIn)
{
    director.RunScene(MakeScene("a", kRed));
    director.ReplaceScene(MakeScene("b", kRed), Transition::Fade(1));
    stage.Wait(0.5f);
    // No frame passes between these two calls, so the first scene is dropped without ever
    // entering. The interrupted b still gets a matched entry and exit.
    director.ReplaceScene(MakeScene("never shown", kRed), Transition::Fade(1));
    director.ReplaceScene(MakeScene("c", kRed), Transition::Fade(1));
    stage.Wait(1);
    EXPECT_THAT(log, ElementsAre("a entered", "a exited", "b entered", "b exited", "c entered"));
}

TEST_F(Directing, APressGoesToWhatIsDrawnOnTop)
{
    Probe* parent = Add(stage.GetScene(), "parent");
    Add(*parent, "behind", -1);
    // A child with a negative order is drawn under its parent, so the parent is hit first.
    EXPECT_EQ(director.FindTouchTarget(kInside), parent);

    Probe* front = Add(*parent, "front", 1);
    Add(*parent, "added later");
    Add(*parent, "hidden", 2)->SetVisible(false);
    front->SetPosition({40, 40});
    // Order 1 beats the sibling added later with order 0, and the invisible one with order 2 does
    // not count.
    EXPECT_EQ(director.FindTouchTarget(kInside), front);
    // The front probe covers 40 to 140 and contains this point, but its parent clips it at 100.
    EXPECT_EQ(director.FindTouchTarget({120, 120}), nullptr) << "clipped away";

    Probe* banner = Add(director.GetOverlay(), "banner");
    EXPECT_EQ(director.FindTouchTarget(kInside), banner);
}

TEST_F(Directing, ATouchIsCancelledWhenItsNodeGoes)
{
    const std::function<void(Probe&)> ways[] = {
        [](Probe& probe) { probe.RemoveFromParent(); },
        [](Probe& probe) { probe.SetVisible(false); },
        [&](Probe&) { director.StopAnimation(); },
    };
    for (const auto& go : ways) {
        Probe* probe = Add(stage.GetScene(), "probe");
        // Fires in the middle of the press. It refers to an element of ways, which is destroyed
        // before the stage is, so it must not run after the test body has returned.
        probe->afterNote = [&go, probe] { go(*probe); };
        stage.Tap(kInside);
        // Add emptied the log, so the counts belong to this way alone. A cancelled touch must not
        // be ended as well.
        EXPECT_EQ(std::ranges::count(log, "probe cancelled"), 1);
        EXPECT_EQ(std::ranges::count(log, "probe ended"), 0);
    }
    director.End();
}

TEST_F(Directing, TheWheelIsOfferedUpTheTreeUntilItIsTaken)
{
    Probe* list = Add(*Add(stage.GetScene(), "page"), "list");
    list->takesWheel = true;
    Add(*list, "button");
    director.TurnWheel(kInside, 1);
    // The button declines and the list accepts, so the page above them is never asked.
    EXPECT_THAT(log, ElementsAre("button wheel", "list wheel"));
}

TEST_F(Directing, TheDesignWidthHoldsForEveryFrame)
{
    director.SetDesignWidth(768);
    director.ResizeFrame({384, 384});
    // The width stays at 768 points and the height follows the shape of the frame.
    EXPECT_EQ(director.GetVisibleSize(), (Size{768, 768}));
    // One pixel is 768 / 384 = 2 points, so 96 becomes 192. Pixel row 0 is the top, which is 768
    // in points that count upwards.
    EXPECT_EQ(director.ToWorld({96, 0}), Vec2(192, 768));
}

} // namespace
} // namespace Zel::Engine
