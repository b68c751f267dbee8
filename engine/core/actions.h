#pragma once

#include "engine/core/action.h"
#include "engine/core/geometry.h"

#include <functional>
#include <vector>

namespace Zel::Engine {

// An action of a known length, which shows a state for each progress from 0 to 1.
class TimedAction : public Action {
public:
    // The node acted on, and the outermost action: the one that the node runs.
    struct Playback {
        Node& node;
        const Action& outermost;
    };

    explicit TimedAction(float duration);

    float GetDuration() const { return _duration; }

    // Before the first Apply, with the node as earlier steps have left it.
    virtual void Begin(Node&) {}
    virtual void Apply(const Playback& playback, float progress) = 0;

    void Start(Node& node) final;
    bool Advance(Node& node, float seconds) final;

private:
    float _duration;
    float _elapsed = 0;
};

// Durations are seconds. Each function gives a new action for Node::RunAction or for another of these.
namespace Actions {

TimedAction* Delay(float duration);
TimedAction* Call(std::function<void()> callback);
TimedAction* RemoveSelf();
TimedAction* MoveTo(float duration, Vec2 position);
TimedAction* MoveBy(float duration, Vec2 distance);
TimedAction* ScaleTo(float duration, float scale);

// Calls back with each value on the way; the last is exactly `to`.
TimedAction* Tween(float duration, float from, float to, std::function<void(float)> callback);

// One after another. Null steps are left out, and no steps give no action.
TimedAction* Sequence(const std::vector<TimedAction*>& steps);

// Quick at first, and the more so the higher the rate.
TimedAction* EaseOut(TimedAction* action, float rate);

} // namespace Actions

} // namespace Zel::Engine
