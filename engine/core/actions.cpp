/*
 * Turns elapsed seconds into progress and lets each kind of action show the state for it. Only the
 * action that a node runs keeps time, in TimedAction::Advance; actions nested in a Chain or a
 * Reshaped get Begin and Apply from the one around them. Playback is handed down unchanged, so
 * that even a deeply nested chain can see that the outermost action was stopped.
 */
#include "engine/core/actions.h"

#include "engine/core/node.h"

#include <algorithm>
#include <cmath>

namespace Zel::Engine {

namespace {

// Keeps rounding from costing an action an extra frame.
constexpr float kTolerance = 1e-4f;

template <class Value>
Value Mix(Value from, Value to, float progress)
{
    // Rounding in the sum could miss the target by a little, so the end is returned as it was
    // given.
    return progress == 1 ? to : from + (to - from) * progress;
}

class Effect final : public TimedAction {
public:
    using Function = std::function<void(Node&, float)>;

    Effect(float duration, Function function) : TimedAction(duration), _function(std::move(function)) {}

    void Apply(const Playback& playback, float progress) override { _function(playback.node, progress); }

private:
    Function _function;
};

// Takes one property of the node from where it finds it to `target(found)`.
template <class Value>
class PropertyChange final : public TimedAction {
public:
    using Getter = Value (Node::*)() const;
    using Setter = void (Node::*)(Value);

    PropertyChange(float duration, Getter get, Setter set, std::function<Value(Value)> target)
        : TimedAction(duration), _get(get), _set(set), _target(std::move(target))
    {
    }

    // Read only when the action's turn comes, so that in a sequence it starts from where earlier
    // steps left the node.
    void Begin(Node& node) override { _from = (node.*_get)(); }

    void Apply(const Playback& playback, float progress) override
    {
        (playback.node.*_set)(Mix(_from, _target(_from), progress));
    }

private:
    Getter _get;
    Setter _set;
    std::function<Value(Value)> _target;
    Value _from{};
};

template <class Value>
TimedAction* ChangeTo(float duration, Value (Node::*get)() const, void (Node::*set)(Value), Value target)
{
    return create<PropertyChange<Value>>(duration, get, set, [target](Value) { return target; });
}

// Shares its own progress out among steps laid end to end. One Apply may finish several steps, so
// a slow frame skips none of them.
class Chain final : public TimedAction {
public:
    Chain(float duration, std::vector<RefPtr<TimedAction>> steps) : TimedAction(duration), _steps(std::move(steps)) {}

    void Begin(Node&) override
    {
        _current = 0;
        _currentStart = 0;
        _hasBegunCurrent = false;
    }

    void Apply(const Playback& playback, float progress) override
    {
        // A step's callback may stop the whole action, and then the later steps must not run.
        while (_current < _steps.size() && !playback.outermost.IsStopped()) {
            TimedAction& step = *_steps[_current];
            if (!std::exchange(_hasBegunCurrent, true)) {
                step.Begin(playback.node);
            }
            // A reshaped progress may fall back behind the current step; the step is then held at
            // its start, as finished steps are not reopened.
            const float time = std::max(0.f, progress * GetDuration() - _currentStart);
            // With steps of 0.2 and 0.3 seconds, progress 0.8 means 0.4 seconds: the first step is
            // finished, and the second is shown at 0.2 / 0.3. At progress 1 all remaining steps
            // are finished, whatever rounding has done to their times.
            if (progress < 1 && time + kTolerance < step.GetDuration()) {
                step.Apply(playback, time / step.GetDuration());
                return;
            }
            // The chain moves on before the step's last Apply, because a callback in it may start
            // the chain anew. Moving on afterwards would spoil what Begin has just reset.
            ++_current;
            _currentStart += step.GetDuration();
            _hasBegunCurrent = false;
            step.Apply(playback, 1);
        }
    }

private:
    std::vector<RefPtr<TimedAction>> _steps;
    std::size_t _current = 0;
    float _currentStart = 0;
    bool _hasBegunCurrent = false;
};

class Reshaped final : public TimedAction {
public:
    // `inner` must not be null: its duration is read at once.
    Reshaped(TimedAction* inner, std::function<float(float)> shape)
        : TimedAction(inner->GetDuration()), _inner(inner), _shape(std::move(shape))
    {
    }

    void Begin(Node& node) override { _inner->Begin(node); }
    void Apply(const Playback& playback, float progress) override { _inner->Apply(playback, _shape(progress)); }

private:
    RefPtr<TimedAction> _inner;
    std::function<float(float)> _shape;
};

} // namespace

// A negative duration, or one that is not a number, becomes 0, and the action then ends on its
// first frame.
TimedAction::TimedAction(float duration) : _duration(duration > 0 ? duration : 0) {}

void TimedAction::Start(Node& node)
{
    // Lets the same action be run again from the beginning.
    _elapsed = 0;
    Begin(node);
}

bool TimedAction::Advance(Node& node, float seconds)
{
    _elapsed += seconds;
    // An action of 0.5 seconds ends at 0.49995 already, with a progress of exactly 1. Division
    // happens only while time is left, so a duration of 0 never divides.
    const bool goesOn = _elapsed + kTolerance < _duration;
    Apply({node, *this}, goesOn ? _elapsed / _duration : 1);
    return goesOn;
}

namespace Actions {

TimedAction* Delay(float duration)
{
    return create<Effect>(duration, [](Node&, float) {});
}

TimedAction* Call(std::function<void()> callback)
{
    // Having no length, it gets a single Apply, at progress 1, and so calls back once per run.
    return create<Effect>(0.f, [callback = std::move(callback)](Node&, float) { callback(); });
}

TimedAction* RemoveSelf()
{
    return create<Effect>(0.f, [](Node& node, float) { node.RemoveFromParent(); });
}

TimedAction* MoveTo(float duration, Vec2 position)
{
    return ChangeTo(duration, &Node::GetPosition, &Node::SetPosition, position);
}

TimedAction* MoveBy(float duration, Vec2 distance)
{
    // The target is reckoned from the position found at Begin, not from the one at the time of
    // this call.
    return create<PropertyChange<Vec2>>(duration, &Node::GetPosition, &Node::SetPosition,
                                        [distance](Vec2 from) { return from + distance; });
}

TimedAction* ScaleTo(float duration, float scale)
{
    return ChangeTo<Vec2>(duration, &Node::GetScale, &Node::SetScale, {scale, scale});
}

TimedAction* Tween(float duration, float from, float to, std::function<void(float)> callback)
{
    return create<Effect>(duration, [from, to, callback = std::move(callback)](Node&, float progress) {
        callback(Mix(from, to, progress));
    });
}

TimedAction* Sequence(const std::vector<TimedAction*>& steps)
{
    std::vector<RefPtr<TimedAction>> kept;
    float duration = 0;
    for (TimedAction* step : steps) {
        if (step) {
            kept.emplace_back(step);
            // Chain turns progress back into seconds with this sum, so it has to match the steps
            // that are kept.
            duration += step->GetDuration();
        }
    }
    return kept.empty() ? nullptr : create<Chain>(duration, std::move(kept));
}

TimedAction* EaseOut(TimedAction* action, float rate)
{
    // At rate 2, half of the time already shows 0.75 of the way; rate 1 changes nothing. Sequence
    // may return null, which must not be passed on to here.
    return create<Reshaped>(action, [rate](float progress) { return 1 - std::pow(1 - progress, rate); });
}

} // namespace Actions

} // namespace Zel::Engine
