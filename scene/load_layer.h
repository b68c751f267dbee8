#pragma once

#include "scene/loading/loadable.h"
#include "scene/loading/node_factory.h"

namespace Zel::UI {

// The overlay that covers the scene while the game waits for an outside service.
class LoadLayer final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;
};

// Loads the overlay's scene.
class LoadLayerFactory {
public:
    LoadLayerFactory(std::string scene, std::shared_ptr<Kovo::INodeFactory> nodeFactory);

    Engine::Node* Create(Engine::Size size) const;

private:
    std::shared_ptr<Kovo::INodeFactory> _nodeFactory;
    std::string _scene;
};

// Counts the waits, so that overlapping ones share one overlay.
class LoadLayerManager {
public:
    LoadLayerManager(Engine::Node* host, std::shared_ptr<LoadLayerFactory> factory);

    void ShowLoadLayer();
    void HideLoadLayer();

private:
    Engine::WeakRef<Engine::Node> _host;
    Engine::WeakRef<Engine::Node> _overlay;
    std::shared_ptr<LoadLayerFactory> _factory;
    int _showCount = 0;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the overlay's factory.
class LoadLayerComposer {
public:
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
