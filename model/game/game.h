#pragma once

#include "model/game/game_component.h"
#include "model/game/item.h"

#include <memory>
#include <vector>

namespace Zel::Logic {

// Makes a turn: the item's action, then every component in order.
class Game {
public:
    explicit Game(std::vector<std::shared_ptr<IGameComponent>> components);

    // Whether the item may be played is the caller's business. It must not be null.
    void MakeTurn(const Item* item);

private:
    std::vector<std::shared_ptr<IGameComponent>> _components;
};

} // namespace Zel::Logic
