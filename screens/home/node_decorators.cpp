/*
 * Finds a room's node by name and changes it to suit a gadgets level. Perform looks the node up
 * and hands it to Apply; for a figure, the group decorator passes it on to the first member whose
 * levels fit. Decorators hold only settings, while the running animation and the timed callback
 * belong to the figure, so a later decorator has to deal with what an earlier one left there.
 */
#include "screens/home/node_decorators.h"

#include "scene/node_lookup.h"

namespace Zel::UI {

namespace {

constexpr int kMainTrack = 0;
constexpr int kAdditionalTrack = 1;
constexpr char kAdditionalKey[] = "CharAnimation";
constexpr double kShortestPauseSeconds = 4;
constexpr double kLongestPauseSeconds = 10;

float RandomDelay(Logic::Randomizer& randomizer)
{
    return randomizer.Evaluate(kShortestPauseSeconds, kLongestPauseSeconds);
}

// Returns the seconds that the chosen animation lasts.
float ApplyAdditional(Engine::SkeletonAnimation& skeleton, const std::vector<std::string>& names,
                      Logic::Randomizer& randomizer)
{
    // The picked iterator is dereferenced, so names must not be empty; Apply schedules nothing for
    // an empty list.
    return skeleton.SetAnimation(kAdditionalTrack, *randomizer.Evaluate1(names.begin(), names.end()), false);
}

} // namespace

void INodeDecorator::Perform(const Engine::Node* root, int level) const
{
    if (Engine::Node* node = Kovo::GetChildByNameRecursive(root, _name)) {
        Apply(*node, level);
    }
}

NodeVisibilityDecorator::NodeVisibilityDecorator(std::string name, NodeDecoratorCondition condition)
    : INodeDecorator(std::move(name)), _condition(condition)
{
}

SkeletonAnimationGroupDecorator::SkeletonAnimationGroupDecorator(std::string name, SkeletonAnimationDecorators members)
    : INodeDecorator(std::move(name)), _members(std::move(members))
{
}

void SkeletonAnimationGroupDecorator::Apply(Engine::Node& node, int level) const
{
    auto* skeleton = dynamic_cast<Engine::SkeletonAnimation*>(&node);
    if (!skeleton) {
        return;
    }
    // When no member fits the level, the figure keeps the look it had.
    for (const auto& member : _members) {
        if (member->IsAvailable(level)) {
            member->Apply(*skeleton);
            return;
        }
    }
}

SkeletonAnimationAnimationDecorator::SkeletonAnimationAnimationDecorator(NodeDecoratorCondition condition,
                                                                         std::string animation,
                                                                         std::vector<std::string> additional,
                                                                         std::shared_ptr<Logic::Randomizer> randomizer)
    : ISkeletonAnimationDecorator(condition),
      _randomizer(std::move(randomizer)),
      _additional(std::move(additional)),
      _animation(std::move(animation))
{
}

void SkeletonAnimationAnimationDecorator::Apply(Engine::SkeletonAnimation& skeleton) const
{
    ApplyMain(skeleton);
    // Decorators of this kind share one key, so this also ends a callback that another of them
    // left on the figure, even when this one has no additional animations.
    skeleton.Unschedule(kAdditionalKey);
    if (!_additional.empty()) {
        ScheduleAdditional(skeleton);
    }
}

void SkeletonAnimationAnimationDecorator::ApplyMain(Engine::SkeletonAnimation& skeleton) const
{
    // A loop that is already set runs on, instead of being set again at each change of level.
    if (skeleton.GetAnimation(kMainTrack) != _animation) {
        skeleton.SetAnimation(kMainTrack, _animation, true);
    }
}

void SkeletonAnimationAnimationDecorator::ScheduleAdditional(Engine::SkeletonAnimation& skeleton) const
{
    // The callback lives with the figure, which may outlast this decorator.
    auto countDown = [&skeleton, names = _additional, randomizer = _randomizer,
                      delay = RandomDelay(*_randomizer)](float seconds) mutable {
        delay -= seconds;
        if (delay <= 0) {
            // The overshoot is carried over, and the pause counts from the end of the animation:
            // from -0.5, an animation of 2 seconds and a pause of 6 make the next wait 7.5
            // seconds.
            delay += ApplyAdditional(skeleton, names, *randomizer);
            delay += RandomDelay(*randomizer);
        }
    };
    skeleton.Schedule(kAdditionalKey, Engine::Timing::EveryFrame(), std::move(countDown));
}

SkeletonAnimationSkinDecorator::SkeletonAnimationSkinDecorator(NodeDecoratorCondition condition, std::string skin)
    : ISkeletonAnimationDecorator(condition), _skin(std::move(skin))
{
}

void SkeletonAnimationSkinDecorator::Apply(Engine::SkeletonAnimation& skeleton) const
{
    // So that a skin which the figure lacks does not leave the previous one on.
    skeleton.SetSkin({});
    skeleton.SetSkin(_skin);
}

SkeletonAnimationAttachmentDecorator::SkeletonAnimationAttachmentDecorator(NodeDecoratorCondition condition,
                                                                           std::string slot, std::string attachment)
    : ISkeletonAnimationDecorator(condition), _slot(std::move(slot)), _attachment(std::move(attachment))
{
}

} // namespace Zel::UI
