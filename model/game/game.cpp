/*
 * Performs the played item's action first, so that the components step on the state it leaves.
 */
#include "model/game/game.h"

namespace Zel::Logic {

Game::Game(std::vector<std::shared_ptr<IGameComponent>> components) : _components(std::move(components)) {}

void Game::MakeTurn(const Item* item)
{
    item->Perform();
    for (const auto& component : _components) {
        component->MakeTurn(item->name);
    }
}

} // namespace Zel::Logic
