/*
 * Checks how long nodes live and in what order actions, timers and event listeners run, above all
 * when a callback removes or replaces what is about to run. The tests put nodes on a stage, let
 * frames or seconds pass and compare a shared log with the words expected. Nothing happens between
 * the calls that advance the stage, except that events are dispatched at once and a search calls
 * back directly. The last test covers the order and the patterns of a search by name.
 */
#include "engine/core/actions.h"
#include "engine/core/events.h"
#include "engine/core/node_search.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>

namespace Zel::Engine {
namespace {

using testing::ElementsAre;

class Core : public testing::Test {
protected:
    TimedAction* Note(std::string word)
    {
        // The word is captured by value, since the action runs long after this call has returned.
        return Actions::Call([this, word] { log.push_back(word); });
    }

    Testing::Stage stage;
    std::vector<std::string> log;
};

TEST_F(Core, ANodeLastsToTheEndOfTheFrameUnlessSomethingHoldsIt)
{
    // Three kinds of ownership side by side: nothing holds loose, the scene holds child, and a
    // RefPtr holds the third. Weak references watch them without prolonging their lives.
    const WeakRef<Node> loose = create<Node>();
    const WeakRef<Node> child = stage.Add(create<Node>());
    RefPtr<Node> held = create<Node>();
    const WeakRef<Node> watched = held.get();
    stage.RunFrames();
    EXPECT_FALSE(loose);
    ASSERT_TRUE(child && watched);

    child->RemoveFromParent();
    held = nullptr;
    // A removed child survives until the frame ends, so code still using it in that frame is not
    // cut off. The node behind held goes at once, as a frame has passed since its creation and
    // nothing else keeps it.
    EXPECT_TRUE(child);
    EXPECT_FALSE(watched);
    stage.RunFrames();
    EXPECT_FALSE(child);
}

TEST_F(Core, ASequenceRunsItsStepsOnTimeAndEndsExactly)
{
    Node* node = stage.Add(create<Node>());
    // The null step is passed over without ending the sequence or taking time: both moves and both
    // notes still fit in one second.
    node->RunAction(Actions::Sequence(
        {Actions::MoveTo(0.5f, {100, 0}), Note("there"), nullptr, Actions::MoveBy(0.5f, {0, 30}), Note("done")}));
    stage.Wait(0.25f);
    EXPECT_NEAR(node->GetPosition().x, 50, 0.01);
    stage.Wait(0.25f);
    EXPECT_THAT(log, ElementsAre("there"));
    stage.Wait(0.5f);
    EXPECT_THAT(log, ElementsAre("there", "done"));
    // Compared exactly, because a finished move must land on its target and not merely near it.
    EXPECT_EQ(node->GetPosition(), Vec2(100, 30));
    EXPECT_FALSE(node->FindAction<TimedAction>());
}

TEST_F(Core, NothingMoreRunsOfWhatACallbackRemoves)
{
    // Each case lists what may still run after the first action has removed something. The full
    // order would be next step, next action, timer, sibling, and each case strikes out what
    // belonged to the removed part.
    const struct {
        const char* name;
        void (*remove)(Node& node, Node& sibling);
        std::vector<std::string> left;
    } cases[] = {
        {"its actions", [](Node& node, Node&) { node.StopAllActions(); }, {"timer", "sibling"}},
        {"its node", [](Node& node, Node&) { node.RemoveFromParent(); }, {"sibling"}},
        {"a sibling", [](Node&, Node& sibling) { sibling.RemoveFromParent(); }, {"next step", "next action", "timer"}},
        {"its parent", [](Node& node, Node&) { node.GetParent()->RemoveFromParent(); }, {}},
        {"its scene", [](Node&, Node&) { Director::Get().RunScene(create<Scene>()); }, {}},
    };
    for (const auto& test : cases) {
        log.clear();
        Node* parent = stage.Add(create<Node>());
        Node* node = create<Node>();
        Node* sibling = create<Node>();
        parent->AddChild(node);
        parent->AddChild(sibling);
        // A frame passes first to use up the hold that a new node has, so that only its parent
        // keeps it when the callback removes it.
        stage.RunFrames();

        // Captures locals of this pass by reference, which works because the two frames below run
        // before the pass ends.
        node->RunAction(Actions::Sequence({Actions::Call([&] { test.remove(*node, *sibling); }), Note("next step")}));
        node->RunAction(Note("next action"));
        node->Schedule("timer", Timing::Once(0), [&](float) { log.push_back("timer"); });
        sibling->RunAction(Note("sibling"));
        stage.RunFrames(2);
        EXPECT_EQ(log, test.left) << test.name;
    }
}

TEST_F(Core, ANodeOutsideTheSceneWaits)
{
    const RefPtr<Node> node = stage.Add(create<Node>());
    node->RunAction(Actions::Sequence({Actions::Delay(1), Note("done")}));
    stage.Wait(0.5f);
    // Without Cleanup::No the removal would drop the sequence. The RefPtr keeps the node alive
    // while it has no parent.
    node->RemoveFromParent(Cleanup::No);
    stage.Wait(5);
    stage.Add(node.get());
    // Half a second before the removal and 0.45 after make 0.95 of the delay of 1, and the 5
    // seconds outside do not count. The last 0.05 completes it.
    stage.Wait(0.45f);
    EXPECT_TRUE(log.empty());
    stage.Wait(0.05f);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Core, AScheduledCallbackMayReplaceItselfAndUnscheduleOthers)
{
    Scheduler& scheduler = stage.GetDirector().GetScheduler();
    // The callback reads its captured word after it has replaced itself, so the scheduler must
    // keep a running callback alive until it returns. The word is too long for the string's inner
    // buffer, which makes an early release more likely to show.
    scheduler.Schedule("a", Timing::EveryFrame(), [&, word = std::string("a word that lives on the heap")](float) {
        scheduler.Unschedule("b");
        scheduler.Schedule("a", Timing::Once(0), [&](float) { log.push_back("replacement"); });
        log.push_back(word);
    });
    scheduler.Schedule("b", Timing::EveryFrame(), [&](float) { log.push_back("b"); });
    stage.RunFrames();
    EXPECT_THAT(log, ElementsAre("a word that lives on the heap"));
    stage.RunFrames(3);
    // The replacement did not run in the frame that scheduled it, and ran only once in the three
    // that followed.
    EXPECT_THAT(log, ElementsAre(testing::_, "replacement"));
    EXPECT_TRUE(scheduler.IsEmpty());
}

TEST_F(Core, ARepeatingCallbackDoesNotDrift)
{
    int runs = 0;
    stage.GetScene().Schedule("tick", Timing::Every(0.11f), [&](float) { ++runs; });
    stage.Wait(110.05f);
    // 110.05 / 0.11 is about 1000.5, so 1000 runs are due. A timer that counted anew from the
    // frame it fired in would lose part of a frame each time and fall short.
    EXPECT_EQ(runs, 1000);
}

TEST_F(Core, AListenerMayRemoveItselfAndOthersAndAddNewOnes)
{
    std::optional<EventListener> first, second, late;
    first.emplace("event", [&] {
        // The listener destroys itself while it runs and then goes on using its captures, so the
        // dispatch has to keep the callback alive. The second is removed before its turn, and the
        // late one has to wait for the next dispatch.
        first.reset();
        second.reset();
        late.emplace("event", [&] { log.push_back("late"); });
        log.push_back("first");
    });
    second.emplace("event", [&] { log.push_back("second"); });
    const EventListener other("other", [&] { log.push_back("other"); });

    EventListener::Dispatch("event");
    EXPECT_THAT(log, ElementsAre("first"));
    EventListener::Dispatch("event");
    EXPECT_THAT(log, ElementsAre("first", "late"));
}

TEST_F(Core, ASearchTakesNamesPatternsAndPathsAndOffersChildrenFirst)
{
    const auto add = [](Node& parent, const char* name) -> Node& {
        Node* node = create<Node>();
        node->SetName(name);
        parent.AddChild(node);
        return *node;
    };
    add(add(stage.GetScene(), "Panel"), "Item1");
    add(stage.GetScene(), "Item2");

    // A pattern must match the whole name, so Item finds nothing. Item2, a direct child, comes
    // before Item1, a grandchild, though Panel was added first. A malformed pattern matches
    // nothing instead of throwing.
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"Item", {}},
                                                                      {"Item1", {"Item1"}},
                                                                      {"Item[0-9]", {"Item2", "Item1"}},
                                                                      {"Panel/Item.", {"Item1"}},
                                                                      {"Item[", {}}};
    for (const auto& [pattern, expected] : cases) {
        log.clear();
        // Returning false asks the search to go on, so every match is logged.
        SearchDescendants(stage.GetScene(), pattern, [&](Node& node) { return log.push_back(node.GetName()), false; });
        EXPECT_EQ(log, expected) << pattern;
    }
}

} // namespace
} // namespace Zel::Engine
