#pragma once

#include "flow/stages/game_stage.h"
#include "model/cache.h"
#include "model/game/game.h"

namespace Zel::UI {

// Runs the pipelines of the main scene, one at a time. A request that comes while one runs is refused, not queued.
class GameController {
public:
    // The start pipeline is performed at once.
    GameController(std::shared_ptr<Logic::Game> game, std::shared_ptr<Logic::Cache<Logic::Item>> items,
                   std::shared_ptr<GameStage> start, std::shared_ptr<GameStage> stateChanged,
                   std::shared_ptr<GameStage> turn);

    bool IsAvailable() const { return _current->IsDone(); }

    // Refuses an unknown item too.
    bool MakeTurn(const std::string& itemName);
    // For a change of the game that was not a turn.
    bool StateChanged();

private:
    void Perform(std::shared_ptr<GameStage> stage);

    std::shared_ptr<GameStage> _stateChanged;
    std::shared_ptr<GameStage> _turn;
    std::shared_ptr<GameStage> _current;
    std::shared_ptr<Logic::Cache<Logic::Item>> _items;
    std::shared_ptr<Logic::Game> _game;
};

} // namespace Zel::UI
