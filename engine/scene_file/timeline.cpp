/*
 * Plays the animations of a scene on its nodes. Advance moves the frame on, poses the tracked
 * nodes, raises the events passed and, at the end, hands over to Finish, which loops or goes idle.
 * A callback may call Play from within; the run counter tells RaiseEvents that this happened, so
 * that Advance leaves the new run alone.
 */
#include "engine/scene_file/timeline.h"

#include "engine/core/node.h"
#include "engine/scene_file/scene_document.h"

#include <algorithm>
#include <cmath>

namespace Zel::Engine {

namespace {

// Frame times add up with rounding errors, which must not put an event or an end off by a whole frame.
constexpr float kFrameTolerance = 0.01f;

float GetLength(const SceneAnimation& animation)
{
    return static_cast<float>(animation.endFrame - animation.startFrame);
}

std::array<float, 4> Sample(const Track& track, float frame)
{
    // Finds the first key later than `frame`; as keys are sorted, the one just before it is the
    // latest reached. With linear easing and keys of 0 at frame 0 and 100 at frame 10, frame 4
    // gives 40. Ahead of the first key its value holds, and past the last key that one's.
    const auto next = std::find_if(track.keys.begin(), track.keys.end(),
                                   [frame](const TrackKey& key) { return key.frame > frame + kFrameTolerance; });
    if (next == track.keys.begin()) {
        return next->value;
    }
    const TrackKey& last = *(next - 1);
    if (next == track.keys.end()) {
        return last.value;
    }
    // The divisor cannot be zero: `last` lies within the tolerance limit and `next` beyond it.
    const float progress = Ease(track.easing, (frame - last.frame) / (next->frame - last.frame));
    std::array<float, 4> value{};
    std::transform(last.value.begin(), last.value.end(), next->value.begin(), value.begin(),
                   [progress](float from, float to) { return std::lerp(from, to, progress); });
    return value;
}

void Apply(Node& node, Channel channel, const std::array<float, 4>& value)
{
    switch (channel) {
    case Channel::Scale: return node.SetScale({value[0], value[1]});
    case Channel::Rotation: return node.SetRotation(value[0]);
    case Channel::Opacity: return node.SetOpacity(std::clamp(value[0], 0.f, 1.f));
    // Any value but 0 shows the node, so a linear course from 1 to 0 hides it no sooner than the
    // last key.
    case Channel::Visible: return node.SetVisible(value[0] != 0);
    case Channel::Color: return node.SetTint(MakeColor(value.data()));
    case Channel::Offset: return node.SetOffset({value[0], value[1]});
    }
}

} // namespace

Timeline::Timeline(std::shared_ptr<const SceneDocument> scene, std::vector<WeakRef<Node>> nodes)
    : _scene(std::move(scene)), _nodes(std::move(nodes))
{
}

const SceneAnimation* Timeline::Find(const std::string& name) const
{
    const auto found = std::find_if(_scene->animations.begin(), _scene->animations.end(),
                                    [&](const SceneAnimation& animation) { return animation.name == name; });
    return found == _scene->animations.end() ? nullptr : &*found;
}

std::optional<Timeline::FrameRange> Timeline::FindAnimation(const std::string& name) const
{
    const SceneAnimation* animation = Find(name);
    return animation ? std::optional(FrameRange{animation->startFrame, animation->endFrame}) : std::nullopt;
}

void Timeline::Play(const std::string& name, Repeat repeat)
{
    if (const SceneAnimation* animation = Find(name)) {
        ++_run;
        _playing = animation;
        _repeat = repeat;
        _frame = 0;
        _nextEvent = 0;
        Pose(*animation, 0);
    }
}

void Timeline::SetFrameEventCallback(std::function<void(const std::string&)> callback)
{
    _onFrameEvent = std::move(callback);
}

void Timeline::SetEndCallback(const std::string& animation, std::function<void()> callback)
{
    _onEnd[animation] = std::move(callback);
}

bool Timeline::Advance(Node&, float seconds)
{
    if (_playing) {
        // A callback may drop the last other reference to the timeline, and the code after it
        // still uses members.
        const RefPtr<Timeline> self = this;
        const float length = GetLength(*_playing);
        _frame += seconds * _speed * kTimelineFramesPerSecond;
        const bool hasEnded = _frame + kFrameTolerance >= length;
        // The last pose is struck exactly at the end, even if the step went past it.
        const float frame = hasEnded ? length : _frame;
        Pose(*_playing, frame);
        if (RaiseEvents(frame) && hasEnded) {
            Finish(std::max(0.f, _frame - length));
        }
    }
    // It stays on the root even when idle: that is where its users look for it.
    return true;
}

void Timeline::Pose(const SceneAnimation& animation, float frame) const
{
    for (const Track& track : animation.tracks) {
        if (Node* node = _nodes[track.node]) {
            Apply(*node, track.channel, Sample(track, frame));
        }
    }
}

bool Timeline::RaiseEvents(float untilFrame)
{
    const unsigned run = _run;
    const std::vector<FrameEvent>& events = _playing->events;
    while (_nextEvent < events.size() && events[_nextEvent].frame <= untilFrame + kFrameTolerance) {
        const std::string& name = events[_nextEvent++].name;
        // Copied, so that a callback which replaces itself is not destroyed while it runs.
        if (const auto callback = _onFrameEvent) {
            callback(name);
        }
        if (_run != run || IsStopped()) {
            return false;
        }
    }
    return true;
}

void Timeline::Finish(float framesLeftOver)
{
    const SceneAnimation& animation = *_playing;
    if (_repeat == Repeat::Loop) {
        // With a length of 60, frame 63 becomes frame 3 of the next pass. The lower bound of 1
        // keeps fmod from a zero divisor when the animation has no length.
        _frame = std::fmod(framesLeftOver, std::max(1.f, GetLength(animation)));
        _nextEvent = 0;
    } else {
        _playing = nullptr;
    }
    // Comes after the state is settled, so that a Play inside the callback is not undone.
    if (const auto found = _onEnd.find(animation.name); found != _onEnd.end() && found->second) {
        const auto callback = found->second;
        callback();
    }
}

} // namespace Zel::Engine
