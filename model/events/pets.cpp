/*
 * Gives pets their own turns. PetsManager sets a flag in MakeTurn, the decorator reads it to hold
 * back the wrapped question manager, and Perform clears it. PetsManager must therefore make its
 * turn before the decorator does, or the decorator acts on the flag of the turn before.
 */
#include "model/events/pets.h"

namespace Zel::Logic {

PetsSelector::PetsSelector(int periodOne, int periodMany, std::shared_ptr<PetsCollection> pets,
                           std::shared_ptr<TurnCounter> turns, std::shared_ptr<Randomizer> randomizer)
    : _periodOne(periodOne),
      _periodMany(periodMany),
      _pets(std::move(pets)),
      _turns(std::move(turns)),
      _randomizer(std::move(randomizer))
{
}

int PetsSelector::GetPeriod() const
{
    return _pets->GetPets().size() > 1 ? _periodMany : _periodOne;
}

bool PetsSelector::ShouldActivate() const
{
    // With a period of 5, turns 5, 10 and 15 activate a pet, and so does turn 0.
    return HasPets() && _turns->GetTurn() % GetPeriod() == 0;
}

const std::string& PetsSelector::Select()
{
    const auto& names = _pets->GetPets();
    return *_randomizer->Evaluate1(names.begin(), names.end());
}

// A flag passed in as true is dropped if there are no pets. It is tested through the member,
// because the parameter has been moved from.
PetsManager::PetsManager(std::shared_ptr<EventSelector> events, std::shared_ptr<PetsSelector> pets, bool hasPetsEvent)
    : _events(std::move(events)), _pets(std::move(pets)), _hasPetsEvent(hasPetsEvent && _pets->HasPets())
{
}

void PetsManager::MakeTurn(const std::string&)
{
    // Overwrites the flag, so an event not performed by the next turn lapses unless that turn is
    // due as well.
    _hasPetsEvent = _pets->ShouldActivate();
}

std::string PetsManager::Perform()
{
    _hasPetsEvent = false;
    return PerformEvent(_pets->HasPets() ? _events->Select(_pets->Select()) : nullptr);
}

PetsSuperEventManagerDecorator::PetsSuperEventManagerDecorator(std::shared_ptr<ISuperEventManager> inner,
                                                               std::shared_ptr<PetsManager> pets)
    : _inner(std::move(inner)), _pets(std::move(pets))
{
}

void PetsSuperEventManagerDecorator::MakeTurn(const std::string& itemName)
{
    // The inner manager does not see a skipped turn at all: its waiting question stays, and a
    // cooldown inside it does not count down.
    if (!_pets->HasPetsEvent()) {
        _inner->MakeTurn(itemName);
    }
}

} // namespace Zel::Logic
