#pragma once

#include "scene/dialog/dialog_manager.h"
#include "scene/scheduler.h"

#include <functional>
#include <optional>
#include <vector>

namespace Zel::UI {

// One step of what happens between two player actions. It is performed, then polled by its owner until it is done.
class GameStage {
public:
    virtual ~GameStage() = default;
    virtual void Perform() = 0;
    virtual bool IsDone() const = 0;
};

using GameStages = std::vector<std::shared_ptr<GameStage>>;

// A stage that knows, once performed, how long it lasts.
class FixedTimeGameStage : public GameStage {
public:
    explicit FixedTimeGameStage(std::shared_ptr<Kovo::Scheduler> scheduler);

    void Perform() final;
    bool IsDone() const final { return !_timer; }

protected:
    // Does the stage's work and returns its length in seconds.
    virtual float FixedTimePerform() = 0;

private:
    void Done() { _timer.reset(); }

    std::shared_ptr<Kovo::Scheduler> _scheduler;
    std::optional<Kovo::SchedulerSubscription> _timer;
};

// A stage that is updated on every frame until it is done.
class UpdatableGameStage : public GameStage {
public:
    explicit UpdatableGameStage(std::shared_ptr<Kovo::Scheduler> scheduler);

    void Perform() final;

protected:
    virtual void Start() = 0;
    virtual void Update() = 0;

private:
    void DoUpdate();

    std::shared_ptr<Kovo::Scheduler> _scheduler;
    std::optional<Kovo::SchedulerSubscription> _frames;
};

// Performs its children one after another; those that are done at once pass within one call.
class SequenceGameStage final : public UpdatableGameStage {
public:
    SequenceGameStage(std::shared_ptr<Kovo::Scheduler> scheduler, GameStages children);

    bool IsDone() const override { return _current >= _children.size(); }

private:
    void Start() override;
    void Update() override;
    void PerformFrom(std::size_t first);

    GameStages _children;
    std::size_t _current = 0;
};

// Performs its children side by side.
class ParallelGameStage final : public GameStage {
public:
    explicit ParallelGameStage(GameStages children);

    void Perform() override;
    bool IsDone() const override;

private:
    GameStages _children;
};

// Performs another stage only when a condition holds.
class ConditionGameStage final : public GameStage {
public:
    ConditionGameStage(std::function<bool()> condition, std::shared_ptr<GameStage> inner);

    void Perform() override;
    bool IsDone() const override { return !_isEntered || _inner->IsDone(); }

private:
    std::function<bool()> _condition;
    std::shared_ptr<GameStage> _inner;
    bool _isEntered = false;
};

// Shows a dialog when the game calls for it, and lasts until that dialog is done.
class DialogGameStage : public GameStage, public Kovo::IDialogHandler {
public:
    explicit DialogGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager);

    void Perform() override;
    bool IsDone() const override { return !_isOpen; }
    void OnDone(Kovo::Dialog* dialog) override;

    virtual bool WillOpen() = 0;
    // Whether there is a reason to perform the stage, which may change the game even without a dialog.
    virtual bool HasWork() { return WillOpen(); }

protected:
    // Without a dialog the stage is done at once.
    virtual Kovo::Dialog* Create() = 0;

private:
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    Logic::Subscription _subscription;
    bool _isOpen = false;
};

} // namespace Zel::UI
