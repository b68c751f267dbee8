#pragma once

#include "model/events/event_selector.h"
#include "model/events/super_event_manager.h"
#include "model/game/turn_counter.h"
#include "model/random/randomizer.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::Logic {

// The names of the hero's pets.
class PetsCollection {
public:
    explicit PetsCollection(std::vector<std::string> names) : _names(std::move(names)) {}

    const std::vector<std::string>& GetPets() const { return _names; }

private:
    std::vector<std::string> _names;
};

// Decides on which turns a pet acts, and which pet.
class PetsSelector {
public:
    // The periods are the turns between pet events with one pet and with several; both are above 0.
    PetsSelector(int periodOne, int periodMany, std::shared_ptr<PetsCollection> pets,
                 std::shared_ptr<TurnCounter> turns, std::shared_ptr<Randomizer> randomizer);

    bool HasPets() const { return !_pets->GetPets().empty(); }
    int GetPeriod() const;
    bool ShouldActivate() const;
    // Only while there are pets.
    const std::string& Select();

private:
    int _periodOne;
    int _periodMany;
    std::shared_ptr<PetsCollection> _pets;
    std::shared_ptr<TurnCounter> _turns;
    std::shared_ptr<Randomizer> _randomizer;
};

// Notes in each turn whether a pet event is due, and performs it when the game is ready to show it.
class PetsManager final : public IGameComponent {
public:
    PetsManager(std::shared_ptr<EventSelector> events, std::shared_ptr<PetsSelector> pets, bool hasPetsEvent);

    void MakeTurn(const std::string& itemName) override;
    bool HasPetsEvent() const { return _hasPetsEvent; }
    // Performs an outcome named after one of the pets and returns its name, which is empty if that pet has none.
    std::string Perform();

private:
    std::shared_ptr<EventSelector> _events;
    std::shared_ptr<PetsSelector> _pets;
    bool _hasPetsEvent;
};

// Keeps questions out of a turn in which a pet acts.
class PetsSuperEventManagerDecorator final : public ISuperEventManager {
public:
    PetsSuperEventManagerDecorator(std::shared_ptr<ISuperEventManager> inner, std::shared_ptr<PetsManager> pets);

    void MakeTurn(const std::string& itemName) override;
    const SuperEvent* GetCurrentEvent() const override { return _inner->GetCurrentEvent(); }
    std::string SelectVariant(int answer) override { return _inner->SelectVariant(answer); }

private:
    std::shared_ptr<ISuperEventManager> _inner;
    std::shared_ptr<PetsManager> _pets;
};

} // namespace Zel::Logic
