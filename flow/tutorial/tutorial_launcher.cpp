/*
 * Runs one tutorial sequence from frame to frame and calls back when it ends. The launcher holds
 * the sequence and the completion, and the other two classes add their part by wrapping that
 * completion before they pass the call inward. The wrappers therefore run from the innermost out:
 * the blocker goes first, then an enclosing analytics wrapper reports, then the caller hears.
 */
#include "flow/tutorial/tutorial_launcher.h"

#include "engine/app/director.h"
#include "flow/tutorial/overlays.h"

namespace Zel::UI {

TutorialSequenceLauncher::TutorialSequenceLauncher(std::shared_ptr<Kovo::Scheduler> scheduler)
    : _frames(std::move(scheduler), [this](float) { Update(); })
{
}

void TutorialSequenceLauncher::Start(TutorialSequence* sequence, Completion completion)
{
    // Stored before the sequence starts, because a sequence whose steps are all done at once
    // completes inside this very call.
    _completion = std::move(completion);
    _sequence = sequence;
    _sequence->Start();
    CompleteIfDone();
}

void TutorialSequenceLauncher::Update()
{
    if (_sequence) {
        _sequence->Update();
        CompleteIfDone();
    }
}

void TutorialSequenceLauncher::CompleteIfDone()
{
    if (_sequence->IsDone()) {
        // Both fields are emptied before the callback runs, so the callback finds IsDone() true
        // and may start another sequence without its new completion being wiped.
        _sequence = nullptr;
        Engine::Notify(std::exchange(_completion, nullptr));
    }
}

TutorialSequenceLauncherBlockDecorator::TutorialSequenceLauncherBlockDecorator(
    std::shared_ptr<TutorialSequenceLauncher> inner, Engine::Node* root)
    : _inner(std::move(inner)), _root(root)
{
}

void TutorialSequenceLauncherBlockDecorator::Start(TutorialSequence* sequence, Completion completion)
{
    // A finger that is already down would go on scrolling, or click, under the blocker.
    Engine::Director::Get().CancelTouch();

    // The blocker has to exist before the inner Start, which may already run the completion that
    // removes it.
    auto* blocker = Engine::create<BlockLayer>();
    blocker->SetName("TutorialBlocker");
    if (_root) {
        _root->AddChild(blocker);
    }
    // Held weakly, since the scene may have destroyed the blocker before the sequence ends.
    _inner->Start(sequence, [blocker = Engine::WeakRef(blocker), completion = std::move(completion)] {
        if (blocker) {
            blocker->RemoveFromParent();
        }
        Engine::Notify(completion);
    });
}

TutorialSequenceLauncherAnalyticsDecorator::TutorialSequenceLauncherAnalyticsDecorator(
    std::shared_ptr<ITutorialSequenceLauncher> inner, std::shared_ptr<IAnalytics> analytics)
    : _inner(std::move(inner)), _analytics(std::move(analytics))
{
}

void TutorialSequenceLauncherAnalyticsDecorator::Start(TutorialSequence* sequence, Completion completion)
{
    // The name is copied now and the analytics pointer is shared, so the report needs neither the
    // sequence nor this decorator later.
    _inner->Start(sequence, [analytics = _analytics, name = sequence->GetName(), completion = std::move(completion)] {
        analytics->TutorialSequenceFinished(name);
        Engine::Notify(completion);
    });
}

} // namespace Zel::UI
