/*
 * Checks the stages that pipelines are built from, and the controller that runs such pipelines for
 * a game. Perform starts a stage and IsDone is polled; sequences and delays go on with the
 * scheduler as frames pass. The steps write letters into one shared log, so the order of events
 * reads as a string, and holding a step keeps its pipeline unfinished. The controller tests build
 * on the same fixture and use its three steps as pipelines.
 */
#include "flow/controller/game_controller.h"
#include "flow/stages/tail_stages.h"
#include "model/game/turn_counter.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>

namespace Zel::UI {
namespace {

using std::make_shared;

// Writes its letter down when performed, and lasts for as long as it is held.
class Step final : public GameStage {
public:
    // Keeps a reference, so the log must outlive the step. In the fixture it is declared before
    // the steps and is therefore destroyed after them.
    Step(std::string& log, char letter) : _log(log), _letter(letter) {}

    void Perform() override { _log += _letter; }
    bool IsDone() const override { return !isHeld; }

    bool isHeld = false;

private:
    std::string& _log;
    char _letter;
};

// Offers a dialog without animations, if it is given one.
class Notice final : public DialogGameStage {
public:
    using DialogGameStage::DialogGameStage;

    bool WillOpen() override { return isDue; }
    // May be null, which stands for a stage that was due but got no dialog.
    Kovo::Dialog* Create() override { return dialog; }

    bool isDue = true;
    // Holds a reference of its own, so a test can still look at the dialog after it was closed.
    Engine::RefPtr<Kovo::Dialog> dialog;
};

class Stages : public testing::Test {
protected:
    std::shared_ptr<GameStage> Sequence(GameStages children)
    {
        return make_shared<SequenceGameStage>(_scheduler, std::move(children));
    }

    std::shared_ptr<GameStage> Delay(float seconds) { return make_shared<DelayGameStage>(_scheduler, seconds); }

    Testing::Stage _stage;
    std::shared_ptr<Kovo::Scheduler> _scheduler = make_shared<Kovo::Scheduler>();
    std::string _log;
    std::shared_ptr<Step> _a = make_shared<Step>(_log, 'a');
    std::shared_ptr<Step> _b = make_shared<Step>(_log, 'b');
    std::shared_ptr<Step> _c = make_shared<Step>(_log, 'c');
};

TEST_F(Stages, WhatTakesNoTimePassesWithinOneCall)
{
    const auto nothingToDo = make_shared<ParallelGameStage>(GameStages());
    // Delays of zero or less, an empty group and an empty sequence must all be passed over without
    // waiting for a frame.
    const auto sequence = Sequence({_a, Delay(0), Sequence({_b, Delay(-1), nothingToDo}), Sequence({}), _c});
    sequence->Perform();
    EXPECT_TRUE(sequence->IsDone());

    // Further frames must not perform a child a second time.
    _stage.RunFrames(3);
    EXPECT_EQ(_log, "abc");
}

TEST_F(Stages, ASequenceWaitsForEachChildAndMayUseOneTwice)
{
    // The same object stands in two places, so it has to start afresh when it is performed again.
    const auto tail = Sequence({_b, Delay(1)});
    const auto sequence = Sequence({_a, tail, _c, tail});
    for (int round = 0; round < 2; ++round) {
        _log.clear();
        sequence->Perform();
        _stage.Wait(0.9f);
        EXPECT_EQ(_log, "ab");
        // At 1.9 seconds the first delay is over, so c and the second b have run, but the second
        // delay lasts until about 2.0. The 0.2 below goes past that.
        _stage.Wait(1);
        EXPECT_EQ(_log, "abcb");
        EXPECT_FALSE(sequence->IsDone());
        _stage.Wait(0.2f);
        EXPECT_TRUE(sequence->IsDone());
    }
}

TEST_F(Stages, AGroupStartsAllAtOnceAndEndsWithTheLast)
{
    ParallelGameStage group({_a, _b, _c});
    _a->isHeld = _b->isHeld = true;
    group.Perform();
    EXPECT_EQ(_log, "abc");

    _a->isHeld = false;
    EXPECT_FALSE(group.IsDone());
    _b->isHeld = false;
    EXPECT_TRUE(group.IsDone());
}

TEST_F(Stages, AConditionCountsOnlyAtTheMomentOfPerforming)
{
    bool holds = false;
    ConditionGameStage stage([&] { return holds; }, _a);
    _a->isHeld = true;
    stage.Perform();
    // The child is held and would not be done; the stage is, because the condition was false when
    // it was performed.
    holds = true;
    EXPECT_TRUE(stage.IsDone());
    EXPECT_EQ(_log, "");

    stage.Perform();
    holds = false;
    EXPECT_FALSE(stage.IsDone());
    _a->isHeld = false;
    EXPECT_TRUE(stage.IsDone());
    EXPECT_EQ(_log, "a");
}

TEST_F(Stages, ADialogStageLastsOnlyWhileItHasADialogOpen)
{
    Notice notice(make_shared<Kovo::DialogManager>(&_stage.GetScene()));
    notice.Perform();
    EXPECT_TRUE(notice.IsDone());

    notice.dialog = Engine::create<Kovo::Dialog>();
    notice.isDue = false;
    notice.Perform();
    EXPECT_TRUE(notice.IsDone());
    // A dialog that was at hand but not due must not have been opened.
    EXPECT_EQ(notice.dialog->GetParent(), nullptr);

    notice.isDue = true;
    notice.Perform();
    EXPECT_FALSE(notice.IsDone());
    EXPECT_EQ(notice.dialog->GetParent(), &_stage.GetScene());
    // Closing the dialog ends the stage at once, with no frame in between.
    notice.dialog->Remove();
    EXPECT_TRUE(notice.IsDone());
}

TEST_F(Stages, APipelineDestroyedHalfwayLeavesNothingBehind)
{
    const Engine::RefPtr dialog = Engine::create<Kovo::Dialog>();
    {
        const auto notice = make_shared<Notice>(make_shared<Kovo::DialogManager>(&_stage.GetScene()));
        notice->dialog = dialog;
        // The group is a temporary and dies at the end of this statement, with the delay still
        // running and the dialog open. Neither closing the dialog nor the passing of the 0.1
        // seconds may perform a step afterwards.
        ParallelGameStage({Sequence({Delay(0.1f), _a}), Sequence({notice, _b})}).Perform();
    }
    dialog->Remove();
    _stage.Wait(0.2f);
    EXPECT_EQ(_log, "");
}

// A game of one item, "work". The start pipeline is a, that of a change b and that of a turn c.
class Controller : public Stages {
protected:
    GameController Start()
    {
        const auto items = make_shared<Logic::Cache<Logic::Item>>();
        items->Add({"work"});
        const std::vector<std::shared_ptr<Logic::IGameComponent>> rules = {_turns};
        return {make_shared<Logic::Game>(rules), items, _a, _b, _c};
    }

    std::shared_ptr<Logic::TurnCounter> _turns = make_shared<Logic::TurnCounter>(0);
};

TEST_F(Controller, RefusesAndForgetsRequestsWhileAnyPipelineRuns)
{
    // Must come before Start, since the controller performs its start pipeline as it is built.
    _a->isHeld = _b->isHeld = _c->isHeld = true;
    GameController controller = Start();
    const auto expectRefusalsUntilDone = [&](Step& pipeline) {
        EXPECT_FALSE(controller.IsAvailable());
        EXPECT_FALSE(controller.MakeTurn("work"));
        EXPECT_FALSE(controller.StateChanged());
        pipeline.isHeld = false;
        // Gives the controller frames in which to notice that the pipeline is done.
        _stage.RunFrames(2);
        EXPECT_TRUE(controller.IsAvailable());
    };

    expectRefusalsUntilDone(*_a);
    EXPECT_TRUE(controller.StateChanged());
    expectRefusalsUntilDone(*_b);
    // Two turns have been refused by now; had they been kept for later, the counter would have
    // moved.
    EXPECT_EQ(_turns->GetTurn(), 0);
    EXPECT_TRUE(controller.MakeTurn("work"));
    expectRefusalsUntilDone(*_c);

    EXPECT_EQ(_log, "abc");
    EXPECT_EQ(_turns->GetTurn(), 1);
}

TEST_F(Controller, AnUnknownItemMakesNoTurn)
{
    EXPECT_FALSE(Start().MakeTurn("rest"));
    // The start pipeline ran, but neither that of a change nor that of a turn.
    EXPECT_EQ(_log, "a");
    EXPECT_EQ(_turns->GetTurn(), 0);
}

} // namespace
} // namespace Zel::UI
