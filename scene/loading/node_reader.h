#pragma once

#include "engine/scene_file/node_reader.h"
#include "support/container.h"

#include <tuple>

namespace Zel::Composition {

// The containers of the scene loads under way. Readers resolve collaborators from the innermost.
class NodeReaderContainerSource {
public:
    NodeReaderContainerSource() = delete;

    // Empty outside a load.
    static std::shared_ptr<Container> GetContainer();
    static void PushContainer(std::shared_ptr<Container> container);
    static void PopContainer();

    template <class T>
    static std::shared_ptr<T> Resolve()
    {
        const auto container = GetContainer();
        return container ? container->resolve<T>() : nullptr;
    }

private:
    static std::vector<std::shared_ptr<Container>> _containersStack;
};

// Makes a T from the leading arguments and its collaborators, resolved in order. Without one of them there is no node.
template <class T, class... Collaborators>
class NodeCreator {
public:
    template <class... Leading>
    static T* Create(const Leading&... leading)
    {
        const auto make = [&](const auto&... resolved) -> T* {
            return (... && resolved) ? Engine::create<T>(leading..., resolved...) : nullptr;
        };
        return std::apply(make, Resolved{NodeReaderContainerSource::Resolve<Collaborators>()...});
    }

private:
    using Resolved = std::tuple<std::shared_ptr<Collaborators>...>;
};

// Reads the nodes of class T, whose constructor takes these collaborators.
template <class T, class... Collaborators>
class NodeReader final : public Engine::NodeReader {
public:
    Engine::Node* CreateNode(const Engine::NodeOptions& options) const override
    {
        return SetProperties(NodeCreator<T, Collaborators...>::Create(), options);
    }
};

} // namespace Zel::Composition
