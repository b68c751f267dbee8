#pragma once

#include "data/save/game_data_writer.h"
#include "data/save/game_serializer.h"
#include "data/save/state_serializer.h"
#include "scene/app_notifications.h"

namespace Zel {
class ContainerBuilder;
}

namespace Zel::UI {

// Changes the save file, at once and before it returns. Both report false when the file could not be written.
class IGameSaver {
public:
    virtual ~IGameSaver() = default;

    virtual bool Save() = 0;
    // Drops the game from the file and keeps what outlives a lost game. That game is never saved again.
    virtual bool Clear() = 0;
};

// Hears after each write of the save file whether it was written, and where a file that the game could not take whole
// has been set aside.
class ISaveHandler {
public:
    virtual ~ISaveHandler() = default;
    virtual void OnSave(bool isWritten) = 0;
    virtual void OnSetAside(const KeptSave& kept) = 0;
};

// Saves the live game and its screens on request, and whenever the application leaves the foreground.
class GameSaver final : public IGameSaver, public Kovo::IAppHandler {
public:
    // The handler may be null.
    GameSaver(std::shared_ptr<Kovo::AppNotificationManager> notifications, std::shared_ptr<Logic::GameSerializer> game,
              std::shared_ptr<StateSerializer> state, std::shared_ptr<GameDataWriter> writer,
              std::shared_ptr<ISaveHandler> handler);

    bool Save() override;
    bool Clear() override;
    void OnAppExit() override { Save(); }

private:
    bool Write(const Storage::Value& root);
    void TellOfKeptSave();

    std::shared_ptr<Kovo::AppNotificationManager> _notifications;
    std::shared_ptr<Logic::GameSerializer> _game;
    std::shared_ptr<StateSerializer> _state;
    std::shared_ptr<GameDataWriter> _writer;
    std::shared_ptr<ISaveHandler> _handler;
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
