/*
 * Turns a scene file into a laid-out tree whose load hooks have run. Each Create loads the tree,
 * applies the size it was given, and ends in OnLoad, which lays out first so that the hooks meet
 * the arranged tree. The container's own factory overrides only Load, which the inherited Create
 * methods reach through the virtual call.
 */
#include "scene/loading/node_factory.h"

#include "engine/scene_file/scene_loader.h"
#include "scene/loading/loadable.h"
#include "scene/loading/node_reader.h"

namespace Zel::Kovo {

Engine::Node* NodeFactory::Create(const std::string& name, Engine::Size size) const
{
    Engine::Node* root = Load(name);
    if (root) {
        root->SetSize(size);
    }
    return OnLoad(root);
}

Engine::Node* NodeFactory::Create(const std::string& name, double width) const
{
    Engine::Node* root = Load(name);
    if (root) {
        root->SetSize({static_cast<float>(width), root->GetSize().height});
    }
    return OnLoad(root);
}

Engine::Node* NodeFactory::Create(const std::string& name) const
{
    return OnLoad(Load(name));
}

Engine::Node* NodeFactory::Load(const std::string& name) const
{
    return Engine::SceneLoader::Load(name);
}

Engine::Node* NodeFactory::OnLoad(Engine::Node* node)
{
    if (node) {
        node->LayOut();
        Loadable::OnLoad(node);
    }
    return node;
}

} // namespace Zel::Kovo

namespace Zel::Composition {

// Held weakly, because the container keeps this factory as its single instance and a strong
// pointer back would keep both alive for good.
NodeFactory::NodeFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

Engine::Node* NodeFactory::Load(const std::string& name) const
{
    // Must surround the load, during which the readers resolve their collaborators from the top of
    // the stack.
    NodeReaderContainerSource::PushContainer(_container.lock());
    Engine::Node* root = Kovo::NodeFactory::Load(name);
    NodeReaderContainerSource::PopContainer();
    return root;
}

void NodeFactoryComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<NodeFactory>().as<Kovo::INodeFactory>().singleInstance();
}

} // namespace Zel::Composition
