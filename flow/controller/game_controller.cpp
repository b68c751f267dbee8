/*
 * Holds the current pipeline and starts another only when that one is done, apart from the first.
 */
#include "flow/controller/game_controller.h"

namespace Zel::UI {

GameController::GameController(std::shared_ptr<Logic::Game> game, std::shared_ptr<Logic::Cache<Logic::Item>> items,
                               std::shared_ptr<GameStage> start, std::shared_ptr<GameStage> stateChanged,
                               std::shared_ptr<GameStage> turn)
    : _stateChanged(std::move(stateChanged)), _turn(std::move(turn)), _items(std::move(items)), _game(std::move(game))
{
    // Skips IsAvailable, which would read a current stage that does not exist yet.
    Perform(std::move(start));
}

bool GameController::MakeTurn(const std::string& itemName)
{
    const Logic::Item* item = _items->Find(itemName);
    // Checked before the game is touched, so a refused turn changes nothing.
    if (!item || !IsAvailable()) {
        return false;
    }
    _game->MakeTurn(item);
    Perform(_turn);
    return true;
}

bool GameController::StateChanged()
{
    if (!IsAvailable()) {
        return false;
    }
    Perform(_stateChanged);
    return true;
}

void GameController::Perform(std::shared_ptr<GameStage> stage)
{
    // Set before it is performed, so that IsAvailable already speaks of the new pipeline.
    _current = std::move(stage);
    _current->Perform();
}

} // namespace Zel::UI
