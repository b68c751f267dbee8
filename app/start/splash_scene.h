#pragma once

#include "app/start/starters.h"

#include <functional>

namespace Zel::UI {

// The root of a splash scene: it completes once it has been in full view for a while.
class SplashSceneLayer final : public Engine::Node {
public:
    void SetCompletionHandler(std::function<void()> handler) { _onComplete = std::move(handler); }

private:
    void OnEnterTransitionFinished() override;

    std::function<void()> _onComplete;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Shows the two splashes, then hands over to the starter.
class SplashSceneContext final : public INodeContext {
public:
    // The splashes need nothing of the application container.
    SplashSceneContext(const std::shared_ptr<Container>& /*appContainer*/, std::shared_ptr<IStarter> starter)
        : _starter(std::move(starter))
    {
    }

    Engine::Node* Create(Engine::Rect rect) override;

private:
    std::shared_ptr<IStarter> _starter;
};

} // namespace Zel::Composition
