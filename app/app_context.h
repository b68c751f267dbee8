#pragma once

#include "scene/containers/node_context.h"

namespace Zel::UI {
class GameDataWriter;
}

namespace Zel::Composition {

// One play-through, loaded from the save file.
class IGameContext {
public:
    virtual ~IGameContext() = default;
    virtual std::shared_ptr<INodeContext> CreateMainSceneContext() = 0;
};

// The root of the chain of contexts.
class IAppContext {
public:
    virtual ~IAppContext() = default;
    virtual std::shared_ptr<IGameContext> CreateGameContext() = 0;
    // These two point back at this context, which must outlive their scenes.
    virtual std::shared_ptr<INodeContext> CreateStartSceneContext() = 0;
    virtual std::shared_ptr<INodeContext> CreateSplashSceneContext() = 0;
};

// Builds the application-wide container and starts the outside services.
class AppContext final : public IAppContext {
public:
    AppContext();

    // Its game starts new, whatever the save file holds. It tells of a file that the lost game's writer set aside.
    void ForgetSavedGame(UI::GameDataWriter& lostGameWriter);

    std::shared_ptr<IGameContext> CreateGameContext() override;
    std::shared_ptr<INodeContext> CreateStartSceneContext() override;
    std::shared_ptr<INodeContext> CreateSplashSceneContext() override;

private:
    std::shared_ptr<Container> _container;
};

} // namespace Zel::Composition
