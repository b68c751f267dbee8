#include "data/save/game_saver.h"

#include "data/save/save_layout.h"
#include "support/container.h"

namespace Zel::UI {

GameSaver::GameSaver(std::shared_ptr<Kovo::AppNotificationManager> notifications,
                     std::shared_ptr<Logic::GameSerializer> game, std::shared_ptr<StateSerializer> state,
                     std::shared_ptr<GameDataWriter> writer, std::shared_ptr<ISaveHandler> handler)
    : _notifications(std::move(notifications)),
      _game(std::move(game)),
      _state(std::move(state)),
      _writer(std::move(writer)),
      _handler(std::move(handler))
{
    // A restart's new game tells of the file that dropping the lost one set aside.
    TellOfKeptSave();
}

bool GameSaver::Save()
{
    // The file already holds what is left of a cleared game.
    if (_isCleared) {
        return true;
    }
    Storage::Value root("root");
    _game->Save(root[kGameStateKey]);
    _game->SavePermanent(root[kAppStateKey]);
    _state->Save(root[kGameStateKey]);
    _state->SavePermanent(root[kAppStateKey]);
    return Write(root);
}

bool GameSaver::Clear()
{
    _isCleared = true;
    Storage::Value root = _writer->Load();
    root[kGameStateKey].SetNull();
    // What could be read of a damaged file, written back, would be set aside again. The game took in what it could.
    if (!IsWholeSave(root)) {
        root = Storage::Value("root");
        root[kGameStateKey].SetNull();
        _game->SavePermanent(root[kAppStateKey]);
        _state->SavePermanent(root[kAppStateKey]);
    }
    return Write(root);
}

bool GameSaver::Write(const Storage::Value& root)
{
    const bool isWritten = _writer->Save(root);
    if (_handler) {
        _handler->OnSave(isWritten);
    }
    TellOfKeptSave();
    return isWritten;
}

void GameSaver::TellOfKeptSave()
{
    // A cleared game's scene makes way for the new game's, which tells of it instead.
    if (!_handler || _isCleared) {
        return;
    }
    if (auto kept = _writer->TakeKeptSave()) {
        _handler->OnSetAside(*kept);
    }
}

} // namespace Zel::UI

namespace Zel::Composition {

void GameSaverComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UI::GameSaver>().as<UI::IGameSaver>().singleInstance();
}

} // namespace Zel::Composition
