#pragma once

#include "flow/tutorial/tutorial_sequence.h"
#include "scene/scheduler.h"
#include "services/analytics/analytics.h"

#include <functional>

namespace Zel::UI {

// Runs the tutorial's sequences, one at a time.
class ITutorialSequenceLauncher {
public:
    using Completion = std::function<void()>;

    virtual ~ITutorialSequenceLauncher() = default;
    // Only while IsDone(). The completion may be empty.
    virtual void Start(TutorialSequence* sequence, Completion completion) = 0;
    virtual bool IsDone() const = 0;
};

// Moves the running sequence on every frame.
class TutorialSequenceLauncher final : public ITutorialSequenceLauncher {
public:
    explicit TutorialSequenceLauncher(std::shared_ptr<Kovo::Scheduler> scheduler);

    void Start(TutorialSequence* sequence, Completion completion) override;
    bool IsDone() const override { return !_sequence; }

private:
    void Update();
    void CompleteIfDone();

    Kovo::SchedulerSubscription _frames;
    Completion _completion;
    TutorialSequence* _sequence = nullptr;
};

// Shields the main scene from touches while a sequence runs. Dialogs opened meanwhile lie above the shield.
class TutorialSequenceLauncherBlockDecorator final : public ITutorialSequenceLauncher {
public:
    TutorialSequenceLauncherBlockDecorator(std::shared_ptr<TutorialSequenceLauncher> inner, Engine::Node* root);

    void Start(TutorialSequence* sequence, Completion completion) override;
    bool IsDone() const override { return _inner->IsDone(); }

private:
    std::shared_ptr<TutorialSequenceLauncher> _inner;
    Engine::WeakRef<Engine::Node> _root;
};

// Reports every sequence that runs to its end.
class TutorialSequenceLauncherAnalyticsDecorator final : public ITutorialSequenceLauncher {
public:
    TutorialSequenceLauncherAnalyticsDecorator(std::shared_ptr<ITutorialSequenceLauncher> inner,
                                               std::shared_ptr<IAnalytics> analytics);

    void Start(TutorialSequence* sequence, Completion completion) override;
    bool IsDone() const override { return _inner->IsDone(); }

private:
    std::shared_ptr<ITutorialSequenceLauncher> _inner;
    std::shared_ptr<IAnalytics> _analytics;
};

} // namespace Zel::UI
