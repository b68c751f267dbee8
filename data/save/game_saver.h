#pragma once

#include "data/save/game_data_writer.h"
#include "data/save/game_serializer.h"
#include "data/save/state_serializer.h"
#include "scene/app_notifications.h"

namespace Zel {
class ContainerBuilder;
}

namespace Zel::UI {

// Changes the save file, at once and before it returns.
class IGameSaver {
public:
    virtual ~IGameSaver() = default;

    virtual void Save() = 0;
    // Drops the game from the file and keeps what outlives a lost game. That game is never saved again.
    virtual void Clear() = 0;
};

// Saves the live game and its screens on request, and whenever the application leaves the foreground.
class GameSaver final : public IGameSaver, public Kovo::IAppHandler {
public:
    GameSaver(std::shared_ptr<Kovo::AppNotificationManager> notifications, std::shared_ptr<Logic::GameSerializer> game,
              std::shared_ptr<StateSerializer> state, std::shared_ptr<GameDataWriter> writer);

    void Save() override;
    void Clear() override;
    void OnAppExit() override { Save(); }

private:
    std::shared_ptr<Kovo::AppNotificationManager> _notifications;
    std::shared_ptr<Logic::GameSerializer> _game;
    std::shared_ptr<StateSerializer> _state;
    std::shared_ptr<GameDataWriter> _writer;
    bool _isCleared = false;
    Logic::Subscription _subscription = _notifications->Subscribe(this);
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the saver of the main scene.
struct GameSaverComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
