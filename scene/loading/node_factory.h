#pragma once

#include "engine/core/node.h"
#include "support/container.h"

#include <string>

namespace Zel::Kovo {

// The one way to load a scene file. Every operation gives null for a file that cannot be loaded.
class INodeFactory {
public:
    virtual ~INodeFactory() = default;

    // A laid-out tree whose load walk has run: of this size, of this width, or of the file's own size.
    virtual Engine::Node* Create(const std::string& name, Engine::Size size) const = 0;
    virtual Engine::Node* Create(const std::string& name, double width) const = 0;
    virtual Engine::Node* Create(const std::string& name) const = 0;

    // The raw tree.
    virtual Engine::Node* Load(const std::string& name) const = 0;

    // As Create; null also when the root is not a T.
    template <class T, class... Extent>
    T* CreateAs(const std::string& name, Extent... extent) const
    {
        return dynamic_cast<T*>(Create(name, extent...));
    }
};

// Loads scenes whose nodes need no collaborators.
class NodeFactory : public INodeFactory {
public:
    Engine::Node* Create(const std::string& name, Engine::Size size) const override;
    Engine::Node* Create(const std::string& name, double width) const override;
    Engine::Node* Create(const std::string& name) const override;
    Engine::Node* Load(const std::string& name) const override;

    // Lays a raw tree out and runs its load walk.
    static Engine::Node* OnLoad(Engine::Node* node);
};

} // namespace Zel::Kovo

namespace Zel::Composition {

// Loads scenes whose nodes take their collaborators from the factory's container.
class NodeFactory final : public Kovo::NodeFactory {
public:
    explicit NodeFactory(std::weak_ptr<Container> container);

    Engine::Node* Load(const std::string& name) const override;

private:
    std::weak_ptr<Container> _container;
};

// Gives a container a node factory of its own.
class NodeFactoryComposer {
public:
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
