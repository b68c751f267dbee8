/*
 * Covers a host node with one overlay for as long as any wait is open. The manager counts the
 * waits: the first show has the factory load the scene at the host's size, and the hide that
 * brings the count back to zero removes it.
 */
#include "scene/load_layer.h"

#include "scene/timelines.h"

namespace Zel::UI {

namespace {

constexpr int kAboveDialogs = 100;

} // namespace

void LoadLayer::OnLoad()
{
    Kovo::LoopAnimation(this, "loop");
}

LoadLayerFactory::LoadLayerFactory(std::string scene, std::shared_ptr<Kovo::INodeFactory> nodeFactory)
    : _nodeFactory(std::move(nodeFactory)), _scene(std::move(scene))
{
}

Engine::Node* LoadLayerFactory::Create(Engine::Size size) const
{
    return _nodeFactory->Create(_scene, size);
}

LoadLayerManager::LoadLayerManager(Engine::Node* host, std::shared_ptr<LoadLayerFactory> factory)
    : _host(host), _factory(std::move(factory))
{
}

void LoadLayerManager::ShowLoadLayer()
{
    // The count rises even when the host is gone, so that each later hide still has its show.
    if (++_showCount == 1 && _host) {
        _overlay = _factory->Create(_host->GetSize());
        _host->AddChild(_overlay, kAboveDialogs);
    }
}

void LoadLayerManager::HideLoadLayer()
{
    // A surplus hide leaves the count at 0; below that, the next show would not reach 1 and no
    // overlay would appear.
    if (_showCount > 0 && --_showCount == 0 && _overlay) {
        _overlay->RemoveFromParent();
    }
}

} // namespace Zel::UI

namespace Zel::Composition {

void LoadLayerComposer::Compose(ContainerBuilder& builder)
{
    builder
        .registerInstanceFactory([](Container& context) {
            return std::make_shared<UI::LoadLayerFactory>("LoadLayer.csb", context.resolve<Kovo::NodeFactory>());
        })
        .singleInstance();
}

} // namespace Zel::Composition
