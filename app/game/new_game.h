#pragma once

#include "model/game/game_state.h"

namespace Zel::Composition {

// Hands over the values of a game that has just begun, in the order in which a save would.
void SetNewGameState(Logic::IGameCompilator& compilator);

// The same for what outlives a lost game, on the very first launch.
void SetNewPermanentState(Logic::IGameCompilator& compilator);

} // namespace Zel::Composition
