/*
 * Turns an animation element into tracks and events on the scene's timeline. AddAnimation checks
 * the duration, finds or creates the animation of that name, reads each child against that
 * duration and finally has LineUp lay out the frame ranges of all animations. Keys and events
 * count their frames from the start of their own animation, so moving its range leaves them as
 * they are. Tracks refer to nodes by index, so the owner's descendants must be in the scene before
 * its animations are read.
 */
#include "tools/bake/scenes/animations.h"

#include "tools/bake/scenes/values.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Zel::Bake {

using namespace Engine;

namespace {

// The limit for a duration only; keys and events are held to the duration of their own element.
constexpr float kMaxSeconds = 3600;

struct ChannelRule {
    Channel channel;
    Shape shape;
};

const std::map<std::string, ChannelRule> kChannels = {
    {"scale", {Channel::Scale, Shape::Scale}},     {"rotation", {Channel::Rotation, Shape::Number}},
    {"opacity", {Channel::Opacity, Shape::Share}}, {"visible", {Channel::Visible, Shape::Flag}},
    {"color", {Channel::Color, Shape::Color}},     {"offset", {Channel::Offset, Shape::Pair}},
};

// Times are rounded to whole frames, so a key at the duration is exactly at the end.
int ParseFrame(const Element& element, const std::string& text, float latestSeconds)
{
    // A text that is no number becomes -1, so the range check below rejects it too.
    const float seconds = ToNumber(text).value_or(-1);
    if (seconds < 0 || seconds > latestSeconds) {
        element.Fail("'" + text + "' is not a time within the animation");
    }
    return static_cast<int>(std::lround(seconds * kTimelineFramesPerSecond));
}

// Blanks separate the keys, so the numbers within one are joined by commas: "0:0,0 0.5:10,20" is
// two keys of a pair.
std::vector<TrackKey> ParseKeys(const Element& track, Shape shape, float duration)
{
    std::vector<TrackKey> keys;
    for (const auto& word : SplitWords(track.Require("keys"))) {
        const auto colon = word.find(':');
        const auto value = colon == word.npos ? std::nullopt : ParseValue(shape, word.substr(colon + 1));
        if (!value) {
            track.Fail("the key '" + word + "' is not seconds, a colon and " + Describe(shape));
        }
        TrackKey key{static_cast<float>(ParseFrame(track, word.substr(0, colon), duration))};
        // Keys that round to the same frame are accepted; only a step back fails.
        if (!keys.empty() && key.frame < keys.back().frame) {
            track.Fail("the key '" + word + "' is out of order");
        }
        // A channel's shape gives one, two or four numbers, so the key must have room for four;
        // the rest keep their defaults.
        std::copy(value->begin(), value->end(), key.value.begin());
        keys.push_back(key);
    }
    if (keys.empty()) {
        track.Fail("a track needs a key");
    }
    return keys;
}

std::vector<std::uint32_t> FindTargets(const Element& track, std::uint32_t owner, const SceneDocument& scene)
{
    const std::string* name = track.Find("node");
    if (!name) {
        return {owner};
    }
    std::vector<std::uint32_t> targets;
    // Everything after the owner is its descendant at this point. Each one with the name gets the
    // track, not just the first.
    for (auto index = owner + 1; index < scene.nodes.size(); ++index) {
        if (scene.nodes[index].options.GetText("name") == *name) {
            targets.push_back(index);
        }
    }
    // The owner's own name counts only if no descendant has it.
    if (targets.empty() && scene.nodes[owner].options.GetText("name") == *name) {
        return {owner};
    }
    if (targets.empty()) {
        track.Fail("unknown node '" + *name + "'");
    }
    return targets;
}

Track ParseTrack(const Element& element, float duration)
{
    element.Allow({"node", "of", "keys", "ease"});
    const auto rule = kChannels.find(element.Require("of"));
    if (rule == kChannels.end()) {
        element.Fail("a track cannot animate '" + element.Require("of") + "'");
    }
    const std::string* ease = element.Find("ease");
    const auto easing = ease ? FindEasing(*ease) : Easing::Linear;
    if (!easing) {
        element.Fail("unknown easing '" + *ease + "'");
    }

    const auto [channel, shape] = rule->second;
    // The node 0 is a placeholder that AddAnimation replaces for each target. Visibility has
    // nothing between on and off, so it steps whatever easing was written, though a misspelt one
    // has failed by now.
    return {0, channel, channel == Channel::Visible ? Easing::Step : *easing, ParseKeys(element, shape, duration)};
}

SceneAnimation& FindOrAdd(std::vector<SceneAnimation>& animations, const std::string& name)
{
    for (auto& animation : animations) {
        if (animation.name == name) {
            return animation;
        }
    }
    // The reference points into the vector, so it holds only until another animation is added.
    return animations.emplace_back(SceneAnimation{name});
}

// One after another, from frame 1: frame 0 is the scene as its attributes say.
void LineUp(std::vector<SceneAnimation>& animations)
{
    int next = 1;
    for (auto& animation : animations) {
        // The end moves as far as the start does, so it has to be worked out before the old start
        // is overwritten. Lengths of 30 and 20 frames become 1 to 31 and 32 to 52, both ends
        // included.
        animation.endFrame += next - animation.startFrame;
        animation.startFrame = next;
        next = animation.endFrame + 1;
    }
}

} // namespace

void AddAnimation(const Element& element, std::uint32_t owner, SceneDocument& scene)
{
    element.Allow({"name", "duration"});
    const int frames = ParseFrame(element, element.Require("duration"), kMaxSeconds);
    // ParseFrame has already refused a text that is no number, so there is a value to take. The
    // limit for keys stays in unrounded seconds.
    const float duration = *ToNumber(element.Require("duration"));
    auto& animation = FindOrAdd(scene.animations, element.Require("name"));
    // Elements of one name share an animation, and the longest duration wins.
    animation.endFrame = std::max(animation.endFrame, animation.startFrame + frames);

    for (const auto& child : element.children) {
        if (child.name == "track") {
            auto track = ParseTrack(child, duration);
            for (const auto target : FindTargets(child, owner, scene)) {
                track.node = target;
                animation.tracks.push_back(track);
            }
        } else if (child.name == "event") {
            child.Allow({"at", "name"});
            const auto frame = static_cast<float>(ParseFrame(child, child.Require("at"), duration));
            animation.events.push_back({frame, child.Require("name")});
        } else {
            child.Fail("an animation holds tracks and events, not " + child.name);
        }
    }
    // Events of an earlier element of this name may be in the list already. A stable sort keeps
    // those of one frame in the order they were added.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const auto& first, const auto& second) { return first.frame < second.frame; });
    // A longer animation pushes back those after it, so all are lined up anew each time.
    LineUp(scene.animations);
}

} // namespace Zel::Bake
