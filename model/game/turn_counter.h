#pragma once

#include "model/game/game_component.h"
#include "support/saturate.h"

namespace Zel::Logic {

// The number of turns made. It steps last among the rules, so the others see the number of the turn being played.
class TurnCounter final : public IGameComponent {
public:
    explicit TurnCounter(int turn) : _turn(turn > 0 ? turn : 0) {}

    int GetTurn() const { return _turn; }
    void MakeTurn(const std::string&) override { _turn = SaturatingAdd(_turn, 1); }

private:
    int _turn;
};

} // namespace Zel::Logic
