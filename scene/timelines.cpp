/*
 * Finds the timeline among a node's actions and plays its animations by name. The lookup passes a
 * null node on as a null timeline, which the duration counts as 0, so callers can chain these
 * functions without checks.
 */
#include "scene/timelines.h"

#include "engine/core/actions.h"

namespace Zel::Kovo {

using Engine::Timeline;

Timeline* GetActionTimeline(const Engine::Node* node)
{
    return node ? node->FindAction<Timeline>() : nullptr;
}

float GetAnimationDuration(const Timeline* timeline, const std::string& name)
{
    constexpr float kFrameSeconds = 1.f / 60;
    const auto frames = timeline ? timeline->FindAnimation(name) : std::nullopt;
    return frames ? timeline->GetSpeed() * kFrameSeconds * static_cast<float>(frames->end - frames->start) : 0;
}

float PlayAnimation(const Engine::Node* node, const std::string& name)
{
    Timeline* timeline = GetActionTimeline(node);
    if (timeline) {
        timeline->Play(name);
    }
    return GetAnimationDuration(timeline, name);
}

void LoopAnimation(const Engine::Node* node, const std::string& name)
{
    if (Timeline* timeline = GetActionTimeline(node)) {
        timeline->Play(name, Timeline::Repeat::Loop);
    }
}

Engine::Action* PlayAnimationOverChange(Engine::Node* node, const std::string& name, std::function<void()> change)
{
    using namespace Engine::Actions;
    // The animation starts while this argument is evaluated, and half its duration is the wait:
    // one of 1 second makes the change after 0.5. With nothing to play the delay is 0 and the
    // change still follows.
    Engine::Action* waiting = Sequence({Delay(PlayAnimation(node, name) / 2), Call(std::move(change))});
    node->RunAction(waiting);
    return waiting;
}

} // namespace Zel::Kovo
