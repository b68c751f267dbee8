#pragma once

#include "app/start/starters.h"
#include "scene/loading/loadable.h"

#include <functional>

namespace Zel::UI {

// The root of the title scene, whose button completes it once.
class StartSceneLayer final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;

    void SetCompletionHandler(std::function<void()> handler) { _onComplete = std::move(handler); }
    void Activate();

private:
    std::function<void()> _onComplete;
    bool _isActivated = false;
};

} // namespace Zel::UI

namespace Zel::Composition {

// The title scene and its small container: a node factory, and a sound manager with the saved switches.
class StartSceneContext final : public INodeContext, public std::enable_shared_from_this<StartSceneContext> {
public:
    StartSceneContext(const std::shared_ptr<Container>& appContainer, std::shared_ptr<IStarter> starter);

    Engine::Node* Create(Engine::Rect rect) override;
    void Start() { _starter->Start(); }

private:
    std::shared_ptr<Container> _container;
    std::shared_ptr<IStarter> _starter;
};

} // namespace Zel::Composition
