#include "data/save/game_saver.h"

#include "support/container.h"

namespace Zel::UI {

GameSaver::GameSaver(std::shared_ptr<Kovo::AppNotificationManager> notifications,
                     std::shared_ptr<Logic::GameSerializer> game, std::shared_ptr<StateSerializer> state,
                     std::shared_ptr<GameDataWriter> writer)
    : _notifications(std::move(notifications)),
      _game(std::move(game)),
      _state(std::move(state)),
      _writer(std::move(writer))
{
}

void GameSaver::Save()
{
    if (_isCleared) {
        return;
    }
    Storage::Value root("root");
    _game->Save(root[kGameStateKey]);
    _game->SavePermanent(root[kAppStateKey]);
    _state->Save(root[kGameStateKey]);
    _state->SavePermanent(root[kAppStateKey]);
    _writer->Save(root);
}

void GameSaver::Clear()
{
    _isCleared = true;
    Storage::Value root = _writer->Load();
    root[kGameStateKey].SetNull();
    _writer->Save(root);
}

} // namespace Zel::UI

namespace Zel::Composition {

void GameSaverComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UI::GameSaver>().as<UI::IGameSaver>().singleInstance();
}

} // namespace Zel::Composition
