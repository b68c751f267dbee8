/*
 * Finds the node for a press by searching a tree from front to back, and keeps that node until the
 * touch ends. Move and End first drop a node that has gone, then record the new position. With no
 * target, positions are still recorded but no node hears of them.
 */
#include "engine/app/touch_dispatcher.h"

namespace Zel::Engine {

Node* FindTouchTarget(Node& root, Vec2 world)
{
    if (!root.IsVisible() || (root.ClipsChildren() && !root.Contains(world))) {
        return nullptr;
    }

    const auto& children = root.GetChildren();
    auto child = children.rbegin();
    // Both searches share one iterator, so the second resumes where the first stopped. With
    // children of z-order -1, 0 and 2 in that order, 2 and 0 are tried, then the root, then -1.
    const auto searchWhile = [&](auto goesOn) {
        Node* found = nullptr;
        for (; !found && child != children.rend() && goesOn(*child->get()); ++child) {
            found = FindTouchTarget(*child->get(), world);
        }
        return found;
    };
    if (Node* inFront = searchWhile([](const Node& node) { return node.GetZOrder() >= 0; })) {
        return inFront;
    }
    return root.AcceptsTouchAt(world) ? &root : searchWhile([](const Node&) { return true; });
}

void TouchDispatcher::Begin(Node* target, Vec2 world, double time)
{
    Cancel();
    _touch = {world, world, world, time};
    _target = target;
    if (const RefPtr<Node> kept = _target) {
        kept->OnTouchBegan(_touch);
    }
}

void TouchDispatcher::Move(Vec2 world, double time)
{
    Advance(world, time);
    if (const RefPtr<Node> target = _target) {
        target->OnTouchMoved(_touch);
    }
}

void TouchDispatcher::End(Vec2 world, double time)
{
    Advance(world, time);
    // Cleared before the call, so that a Cancel from within the callback cannot report a second
    // end.
    if (const RefPtr<Node> target = std::exchange(_target, nullptr)) {
        target->OnTouchEnded(_touch);
    }
}

void TouchDispatcher::Cancel()
{
    if (const RefPtr<Node> target = std::exchange(_target, nullptr)) {
        target->OnTouchCancelled(_touch);
    }
}

void TouchDispatcher::CancelIfTargetIsGone()
{
    if (_target && !(_target->IsRunning() && _target->IsVisibleInTree())) {
        Cancel();
    }
}

void TouchDispatcher::Advance(Vec2 world, double time)
{
    CancelIfTargetIsGone();
    _touch = {world, _touch.location, _touch.start, time};
}

} // namespace Zel::Engine
