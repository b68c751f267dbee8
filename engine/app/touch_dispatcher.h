#pragma once

#include "engine/core/node.h"

namespace Zel::Engine {

// The topmost visible node of a tree that accepts a press at a world point, where no ancestor clips it away.
Node* FindTouchTarget(Node& root, Vec2 world);

// Leads one touch from its press to its end. The node that took the press hears of exactly one end or cancellation.
class TouchDispatcher {
public:
    // A null target takes nothing.
    void Begin(Node* target, Vec2 world, double time);
    void Move(Vec2 world, double time);
    void End(Vec2 world, double time);
    void Cancel();

    // A node that has left the scene or been hidden must not act on the release.
    void CancelIfTargetIsGone();

private:
    void Advance(Vec2 world, double time);

    RefPtr<Node> _target;
    Touch _touch;
};

} // namespace Zel::Engine
