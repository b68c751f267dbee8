#pragma once

#include "engine/core/ref.h"

namespace Zel::Engine {

class Node;

// Something that a node does over time. It advances only while the node is in the running scene.
class Action : public Ref {
public:
    // When the node takes the action on.
    virtual void Start(Node&) {}

    // One frame; returns whether the action goes on.
    virtual bool Advance(Node& node, float seconds) = 0;

    // True once the node has dropped the action, which may happen in one of the action's own callbacks.
    bool IsStopped() const { return _isStopped; }

private:
    friend class Node;

    bool _isStopped = false;
};

} // namespace Zel::Engine
