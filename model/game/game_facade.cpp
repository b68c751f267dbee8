/*
 * Puts the facade together and answers the one getter that needs more than a single expression.
 * The constructor just moves its shared pointers into the members, so the facade works on the same
 * component objects as their other holders and keeps no state of its own.
 */
#include "model/game/game_facade.h"

namespace Zel::Logic {

// Every pointer must be set, because the getters dereference them without a check.
GameFacade::GameFacade(std::shared_ptr<CooldownSuperEventManagerDecorator> questions,
                       std::shared_ptr<CurrencyConvertorManager> exchange,
                       std::shared_ptr<ZeroParameterDetector> zeroParameters, std::shared_ptr<BusinessLossQueue> losses,
                       std::shared_ptr<DailyBonusManager> dailyBonus, std::shared_ptr<DailyBonusTimer> dailyBonusTimer,
                       std::shared_ptr<IBusinessManager> businesses, std::shared_ptr<PetsCollection> pets,
                       std::shared_ptr<EnergyRestorer> energyRestorer, std::shared_ptr<EnergyManager> energy,
                       std::shared_ptr<LevelManager> levels, std::shared_ptr<TurnCounter> turns,
                       std::shared_ptr<PetsManager> petsManager, std::shared_ptr<Player> player,
                       std::shared_ptr<Safe> safe)
    : _questions(std::move(questions)),
      _exchange(std::move(exchange)),
      _zeroParameters(std::move(zeroParameters)),
      _losses(std::move(losses)),
      _dailyBonus(std::move(dailyBonus)),
      _dailyBonusTimer(std::move(dailyBonusTimer)),
      _businesses(std::move(businesses)),
      _pets(std::move(pets)),
      _energyRestorer(std::move(energyRestorer)),
      _energy(std::move(energy)),
      _levels(std::move(levels)),
      _turns(std::move(turns)),
      _petsManager(std::move(petsManager)),
      _player(std::move(player)),
      _safe(std::move(safe))
{
}

std::string GameFacade::GetCurrentEventName() const
{
    // The pointer is null while no event is current, which the caller sees as an empty name.
    const SuperEvent* question = _questions->GetCurrentEvent();
    return question ? question->name : std::string();
}

} // namespace Zel::Logic
