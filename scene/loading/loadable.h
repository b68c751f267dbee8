#pragma once

#include "engine/core/node.h"

namespace Zel::Kovo {

// Mixed into a node class that prepares itself once its scene file is loaded.
class Loadable {
public:
    virtual ~Loadable() = default;

    // Before the node's subtree is walked.
    virtual void WillLoad() {}
    // After it: the place to find named children and to wire buttons.
    virtual void OnLoad() = 0;

    // The load walk over the tree of `node`.
    static void OnLoad(Engine::Node* node);
};

} // namespace Zel::Kovo
