/*
 * Gives a page its own nested container, creates the scene through it, and ties the container's
 * life to the root with a keeper child.
 */
#include "scene/containers/nested_scene.h"

#include "scene/loading/node_factory.h"

namespace Zel::Composition {

Engine::Node* BuildPage(const std::weak_ptr<Container>& parent, const std::string& scene,
                        std::optional<Engine::Size> size, const ComposeFunction& compose)
{
    auto owner = parent.lock();
    if (!owner) {
        return nullptr;
    }
    ContainerBuilder builder;
    NodeFactoryComposer::Compose(builder);
    if (compose) {
        compose(builder);
    }
    const auto container = builder.build(std::move(owner));

    const auto factory = container->resolve<Kovo::INodeFactory>();
    Engine::Node* root = size ? factory->Create(scene, *size) : factory->Create(scene);
    // The local pointer ends with this call, so the keeper is what holds the container while the
    // page lives.
    if (root) {
        root->AddChild(Engine::create<ContainerKeeper>(container));
    }
    return root;
}

} // namespace Zel::Composition
