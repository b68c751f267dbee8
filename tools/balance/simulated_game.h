#pragma once

#include "data/settings/game_settings.h"
#include "model/parameters/parameter.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel {
class Container;
} // namespace Zel

namespace Zel::Balance {

using ItemRow = Reader::ItemEntry;

// The application's container over the resources and the save that are in use: a game made in it goes on from that
// save.
std::shared_ptr<Container> LoadTables();
// The application's container over the tables below `resourceFolder`. Every game made in it is a new one.
std::shared_ptr<Container> LoadTables(const std::string& resourceFolder);

// One game on the real rules, without screens. Energy only spaces turns out in time, so it is not spent; neither
// the daily bonus nor a rewarded video is ever taken.
class SimulatedGame {
public:
    SimulatedGame(const std::shared_ptr<Container>& tables, int seed);

    const Composition::GameSettings& GetSettings() const { return *_settings; }
    int GetTurn() const;
    int GetLevel() const;
    // Counted from 0.
    int GetRoom() const;
    bool IsInLastRoom() const;
    double GetAmount(Logic::ParameterType type) const;
    // From 0 to 1.
    double GetFullness(Logic::ParameterType stat) const;
    bool Owns(const Logic::Business& business) const;
    bool IsAvailable(const ItemRow& item) const;
    // Nothing but its price may stand in the way.
    bool IsUnlocked(const ItemRow& item) const;
    bool IsLost() const;
    int GetExchangeCount() const { return _exchangeCount; }

    // Buys at least `wanted` rubles or dollars with the other currency, unless that takes more than `budget`.
    bool Exchange(Logic::Parameter wanted, double budget);
    void Play(const ItemRow& item);
    // Null when no question is waiting.
    const Logic::SuperEvent* GetQuestion() const;
    // Returns the name of the outcome.
    std::string Answer(int answer);
    // Gives up what the turn has put at risk, and tells how many businesses and friends that was.
    int SettleLosses();

private:
    template <typename T>
    T& Get() const;

    std::shared_ptr<Composition::GameSettings> _settings;
    std::shared_ptr<Container> _game;
    int _exchangeCount = 0;
};

// Dollars for rubles, rubles for dollars.
Logic::ParameterType GetOtherCurrency(Logic::ParameterType currency);

} // namespace Zel::Balance
