#pragma once

#include "model/random/randomizer.h"
#include "tools/balance/simulated_game.h"

#include <array>

namespace Zel::Balance {

inline constexpr std::array kStats = {Logic::ParameterType::Love, Logic::ParameterType::School,
                                      Logic::ParameterType::Authority};

// Decides what to tap next. It may use the exchange first.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    // An item that is available when this returns.
    virtual const ItemRow& ChooseItem(SimulatedGame& game) = 0;
};

// Goes by what the lists show: mends a stat that runs low, keeps the next payments in hand, buys whatever is on offer
// in the order in which it appeared, and otherwise earns towards that.
class SensiblePlayer final : public IPlayer {
public:
    // With a neglected stat this is the careless player, who does all the rest just as well.
    explicit SensiblePlayer(Logic::ParameterType neglected = Logic::ParameterType::None) : _neglected(neglected) {}

    const ItemRow& ChooseItem(SimulatedGame& game) override;

private:
    const ItemRow* MendStats(SimulatedGame& game) const;

    Logic::ParameterType _neglected;
    bool _earnsPontWhenIdle = false;
};

// Taps any available item.
class RandomPlayer final : public IPlayer {
public:
    explicit RandomPlayer(std::shared_ptr<Logic::Randomizer> dice) : _dice(std::move(dice)) {}

    const ItemRow& ChooseItem(SimulatedGame& game) override;

private:
    std::shared_ptr<Logic::Randomizer> _dice;
};

} // namespace Zel::Balance
