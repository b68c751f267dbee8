#pragma once

#include "scene/containers/node_context.h"
#include "scene/scheduler.h"

#include <optional>

namespace Zel::Composition {

// The game screen and the container of all its features. The scene's root owns the context.
class MainSceneContext final : public INodeContext, public std::enable_shared_from_this<MainSceneContext> {
public:
    explicit MainSceneContext(const std::shared_ptr<Container>& gameContainer);

    // Once only.
    Engine::Node* Create(Engine::Rect rect) override;

private:
    std::shared_ptr<Container> ComposeContext(const std::shared_ptr<Container>& gameContainer);
    void ComposeSceneServices(ContainerBuilder& builder);
    Engine::Node* FrameForNotch(Engine::Rect rect);
    void ScheduleTimers();

    // Known only when the scene file has loaded, so no node of that file may need a service that is built on them.
    Engine::WeakRef<Engine::Node> _root;
    Engine::WeakRef<Engine::Node> _overlay;

    std::shared_ptr<Container> _container;
    std::optional<Kovo::SchedulerSubscription> _timers;
};

} // namespace Zel::Composition
