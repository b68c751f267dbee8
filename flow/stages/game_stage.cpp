/*
 * Runs stages by a perform-then-poll protocol: Perform starts the work, and the owner asks IsDone
 * until it may go on. Timed and per-frame stages keep their scheduler subscription in an optional,
 * and resetting it ends the callbacks. The composite stages pass both calls on to their children,
 * and a dialog stage waits for OnDone.
 */
#include "flow/stages/game_stage.h"

#include <algorithm>

namespace Zel::UI {

FixedTimeGameStage::FixedTimeGameStage(std::shared_ptr<Kovo::Scheduler> scheduler) : _scheduler(std::move(scheduler)) {}

void FixedTimeGameStage::Perform()
{
    // Drops a timer left by an earlier Perform. Without a new one, for a length of zero or less,
    // the stage is done at once.
    Done();
    if (const float seconds = FixedTimePerform(); seconds > 0) {
        _timer.emplace(
            _scheduler, [this](float) { Done(); }, Engine::Timing::Once(seconds));
    }
}

UpdatableGameStage::UpdatableGameStage(std::shared_ptr<Kovo::Scheduler> scheduler) : _scheduler(std::move(scheduler)) {}

void UpdatableGameStage::Perform()
{
    _frames.reset();
    Start();
    if (!IsDone()) {
        _frames.emplace(_scheduler, [this](float) { DoUpdate(); });
    }
}

void UpdatableGameStage::DoUpdate()
{
    Update();
    if (IsDone()) {
        _frames.reset();
    }
}

SequenceGameStage::SequenceGameStage(std::shared_ptr<Kovo::Scheduler> scheduler, GameStages children)
    : UpdatableGameStage(std::move(scheduler)), _children(std::move(children))
{
}

void SequenceGameStage::Start()
{
    PerformFrom(0);
}

void SequenceGameStage::Update()
{
    // DoUpdate ends the frames as soon as IsDone holds, so _current is still a valid index here.
    if (_children[_current]->IsDone()) {
        PerformFrom(_current + 1);
    }
}

void SequenceGameStage::PerformFrom(std::size_t first)
{
    // With three children of which only the last takes time, PerformFrom(0) performs all three and
    // returns with _current at 2. Once that child is done, Update calls PerformFrom(3), which
    // performs nothing and leaves the sequence done.
    for (_current = first; !IsDone(); ++_current) {
        _children[_current]->Perform();
        if (!_children[_current]->IsDone()) {
            return;
        }
    }
}

ParallelGameStage::ParallelGameStage(GameStages children) : _children(std::move(children)) {}

void ParallelGameStage::Perform()
{
    for (const auto& child : _children) {
        child->Perform();
    }
}

bool ParallelGameStage::IsDone() const
{
    // With no children this is true, so an empty stage is done at once.
    return std::all_of(_children.begin(), _children.end(), [](const auto& child) { return child->IsDone(); });
}

ConditionGameStage::ConditionGameStage(std::function<bool()> condition, std::shared_ptr<GameStage> inner)
    : _condition(std::move(condition)), _inner(std::move(inner))
{
}

void ConditionGameStage::Perform()
{
    // The answer is kept, so IsDone does not change if the condition does while the inner stage
    // runs.
    _isEntered = _condition();
    if (_isEntered) {
        _inner->Perform();
    }
}

DialogGameStage::DialogGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager)
    : _dialogManager(std::move(dialogManager))
{
}

void DialogGameStage::Perform()
{
    Kovo::Dialog* dialog = WillOpen() ? Create() : nullptr;
    // Set before Show, so that an OnDone arriving during that call is not overwritten.
    _isOpen = dialog != nullptr;
    if (dialog) {
        _subscription = dialog->Subscribe(this);
        _dialogManager->Show(dialog);
    }
}

void DialogGameStage::OnDone(Kovo::Dialog*)
{
    _isOpen = false;
}

} // namespace Zel::UI
