#pragma once

#include "engine/app/director.h"
#include "scene/node_lookup.h"
#include "support/container.h"

namespace Zel::Composition {

// Builds one scene, and owns the container that the scene's nodes are served from.
class INodeContext {
public:
    virtual ~INodeContext() = default;

    // The scene's root node.
    virtual Engine::Node* Create(Engine::Rect rect) = 0;

    // An engine scene holding the root, built in the safe area.
    Engine::Scene* CreateScene();
};

// Keeps a scene's context alive for as long as the root node that it is attached to.
class ContextKeeper final : public Engine::Component {
public:
    explicit ContextKeeper(std::shared_ptr<INodeContext> context) : _context(std::move(context)) {}

private:
    std::shared_ptr<INodeContext> _context;
};

// Lets services reach the main scene's root, which owns them and so must not be retained by them.
struct NodeRepresentation {
    Engine::WeakRef<Engine::Node> root;
};

// The T of that name below the main scene's root; null without one.
template <class T = Engine::Node>
T* ResolveNode(Container& context, std::string_view name)
{
    return Kovo::GetChildByNameRecursive<T>(context.resolve<NodeRepresentation>()->root, name);
}

} // namespace Zel::Composition
