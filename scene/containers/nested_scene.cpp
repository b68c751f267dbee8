#include "scene/containers/nested_scene.h"

#include "scene/loading/node_factory.h"

namespace Zel::Composition {

Engine::Node* BuildPage(const std::weak_ptr<Container>& parent, const std::string& scene, Engine::Size size,
                        const ComposeFunction& compose)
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

    Engine::Node* root = container->resolve<Kovo::INodeFactory>()->Create(scene, size);
    if (root) {
        root->AddChild(Engine::create<ContainerKeeper>(container));
    }
    return root;
}

} // namespace Zel::Composition
