#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "model/random/randomizer.h"

#include <limits>

namespace Zel::UI {

// A range of gadgets levels, both ends included.
struct NodeDecoratorCondition {
    int min = 0;
    int max = std::numeric_limits<int>::max();

    bool IsAvailable(int level) const { return min <= level && level <= max; }
};

// Dresses one named node of a room for a gadgets level.
class INodeDecorator {
public:
    explicit INodeDecorator(std::string name) : _name(std::move(name)) {}
    virtual ~INodeDecorator() = default;

    // A room without that node is left alone.
    void Perform(const Engine::Node* root, int level) const;

private:
    virtual void Apply(Engine::Node& node, int level) const = 0;

    std::string _name;
};

using NodeDecorators = std::vector<std::unique_ptr<INodeDecorator>>;

// Shows a node within a range of levels and hides it outside.
class NodeVisibilityDecorator final : public INodeDecorator {
public:
    NodeVisibilityDecorator(std::string name, NodeDecoratorCondition condition);

private:
    void Apply(Engine::Node& node, int level) const override { node.SetVisible(_condition.IsAvailable(level)); }

    NodeDecoratorCondition _condition;
};

// One way for a figure to look or move, and the levels that call for it.
class ISkeletonAnimationDecorator {
public:
    explicit ISkeletonAnimationDecorator(NodeDecoratorCondition condition) : _condition(condition) {}
    virtual ~ISkeletonAnimationDecorator() = default;

    bool IsAvailable(int level) const { return _condition.IsAvailable(level); }
    virtual void Apply(Engine::SkeletonAnimation& skeleton) const = 0;

private:
    NodeDecoratorCondition _condition;
};

using SkeletonAnimationDecorators = std::vector<std::unique_ptr<ISkeletonAnimationDecorator>>;

// Applies to a figure the first of its members that the level calls for. A node that is no figure is left alone.
class SkeletonAnimationGroupDecorator final : public INodeDecorator {
public:
    SkeletonAnimationGroupDecorator(std::string name, SkeletonAnimationDecorators members);

private:
    void Apply(Engine::Node& node, int level) const override;

    SkeletonAnimationDecorators _members;
};

// Loops an animation, and every few seconds plays one of the additional ones over it.
class SkeletonAnimationAnimationDecorator final : public ISkeletonAnimationDecorator {
public:
    SkeletonAnimationAnimationDecorator(NodeDecoratorCondition condition, std::string animation,
                                        std::vector<std::string> additional,
                                        std::shared_ptr<Logic::Randomizer> randomizer);

    void Apply(Engine::SkeletonAnimation& skeleton) const override;

private:
    void ApplyMain(Engine::SkeletonAnimation& skeleton) const;
    void ScheduleAdditional(Engine::SkeletonAnimation& skeleton) const;

    std::shared_ptr<Logic::Randomizer> _randomizer;
    std::vector<std::string> _additional;
    std::string _animation;
};

// Puts a skin on.
class SkeletonAnimationSkinDecorator final : public ISkeletonAnimationDecorator {
public:
    SkeletonAnimationSkinDecorator(NodeDecoratorCondition condition, std::string skin);

    void Apply(Engine::SkeletonAnimation& skeleton) const override;

private:
    std::string _skin;
};

// Fills a slot, or empties it when the attachment has no name.
class SkeletonAnimationAttachmentDecorator final : public ISkeletonAnimationDecorator {
public:
    SkeletonAnimationAttachmentDecorator(NodeDecoratorCondition condition, std::string slot, std::string attachment);

    void Apply(Engine::SkeletonAnimation& skeleton) const override { skeleton.SetAttachment(_slot, _attachment); }

private:
    std::string _slot;
    std::string _attachment;
};

} // namespace Zel::UI
