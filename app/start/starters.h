#pragma once

#include "app/app_context.h"
#include "scene/containers/game_restarter.h"

namespace Zel::Composition {

inline constexpr float kSceneChangeSeconds = 0.5f;

// Moves the application on to its next scene.
class IStarter {
public:
    virtual ~IStarter() = default;
    virtual void Start() = 0;
};

// From the splashes to the start scene.
class StartSceneStarter final : public IStarter {
public:
    explicit StartSceneStarter(IAppContext& app) : _app(app) {}

    void Start() override;

private:
    IAppContext& _app;
};

// From the start scene to the saved game, or a new one.
class GameStarter final : public IStarter {
public:
    explicit GameStarter(IAppContext& app) : _app(app) {}

    void Start() override;

private:
    IAppContext& _app;
};

// From one game to the next, in an application context of its own.
class GameRestarter final : public IGameRestarter {
public:
    // The writer of the game that is given up.
    explicit GameRestarter(std::shared_ptr<UI::GameDataWriter> writer) : _writer(std::move(writer)) {}

    void Restart(Engine::Color fadeThrough) override;

private:
    std::shared_ptr<UI::GameDataWriter> _writer;
};

} // namespace Zel::Composition
