/*
 * Gathers the state of a running game behind one read interface. Each getter forwards to the
 * component that holds the value, so the answer is the state at the moment of the call. Nothing is
 * cached here, and values read before and after a turn do not belong together. A caller that wants
 * a consistent picture must read them all with no change of the game in between.
 */
#pragma once

#include "model/bonus/daily_bonus.h"
#include "model/business/business_loss.h"
#include "model/energy/energy.h"
#include "model/events/pets.h"
#include "model/events/super_event_manager.h"
#include "model/exchange/currency_convertor.h"
#include "model/game/game_state.h"
#include "model/game/turn_counter.h"
#include "model/levels/level_manager.h"
#include "model/losing/fail_detector.h"
#include "model/parameters/safe.h"

#include <memory>

namespace Zel::Logic {

// Reads each saved value from the component that holds it.
class GameFacade final : public IGameFacade {
public:
    GameFacade(std::shared_ptr<CooldownSuperEventManagerDecorator> questions,
               std::shared_ptr<CurrencyConvertorManager> exchange,
               std::shared_ptr<ZeroParameterDetector> zeroParameters, std::shared_ptr<BusinessLossQueue> losses,
               std::shared_ptr<DailyBonusManager> dailyBonus, std::shared_ptr<DailyBonusTimer> dailyBonusTimer,
               std::shared_ptr<IBusinessManager> businesses, std::shared_ptr<PetsCollection> pets,
               std::shared_ptr<EnergyRestorer> energyRestorer, std::shared_ptr<EnergyManager> energy,
               std::shared_ptr<LevelManager> levels, std::shared_ptr<TurnCounter> turns,
               std::shared_ptr<PetsManager> petsManager, std::shared_ptr<Player> player, std::shared_ptr<Safe> safe);

    int GetTurn() const override { return _turns->GetTurn(); }
    double GetExperience() const override { return _levels->GetExperience(); }
    // Refers to the live player, not to a copy: later changes show through it, and it lasts only
    // as long as that object.
    const Player& GetPlayer() const override { return *_player; }
    std::vector<Business> GetBusiness() const override { return _businesses->GetAllBusiness(); }
    bool GetHasPetsEvent() const override { return _petsManager->HasPetsEvent(); }
    int GetEventsCooldown() const override { return _questions->GetCooldown(); }
    std::string GetCurrentEventName() const override;
    // Node is a pair of ParameterType and int, so the return type is the same as in the base class
    // and the override holds.
    std::vector<ZeroParameterDetector::Node> GetZeroParameters() const override
    {
        // The overload without an argument gives the whole list, which is copied on return.
        return _zeroParameters->GetZeroTurns();
    }
    std::vector<CurrencyRate> GetCurrencyConvertionRate() const override { return _exchange->GetRates(); }
    double GetSafeCapacity() const override { return _safe->capacity; }
    int GetDailyBonusCurrentDay() const override { return _dailyBonus->GetCurrentDay(); }
    std::vector<int> GetDailyBonusActiveDays() const override { return _dailyBonus->GetActiveDays(); }
    double GetDailyBonusFireTime() const override { return _dailyBonusTimer->GetFireTime(); }
    int GetEnergy() const override { return _energy->GetEnergy(); }
    double GetEnergyRestoreTime() const override { return _energyRestorer->GetRestoreTime(); }
    // Comes from the queue of losses, not from the manager that answers GetBusiness().
    std::vector<Business> GetLostBusiness() const override { return _losses->GetBusinesses(); }
    std::vector<std::string> GetPets() const override { return _pets->GetPets(); }

private:
    // Shared ownership keeps each component alive for at least as long as the facade.
    std::shared_ptr<CooldownSuperEventManagerDecorator> _questions;
    std::shared_ptr<CurrencyConvertorManager> _exchange;
    std::shared_ptr<ZeroParameterDetector> _zeroParameters;
    std::shared_ptr<BusinessLossQueue> _losses;
    std::shared_ptr<DailyBonusManager> _dailyBonus;
    std::shared_ptr<DailyBonusTimer> _dailyBonusTimer;
    std::shared_ptr<IBusinessManager> _businesses;
    std::shared_ptr<PetsCollection> _pets;
    std::shared_ptr<EnergyRestorer> _energyRestorer;
    std::shared_ptr<EnergyManager> _energy;
    std::shared_ptr<LevelManager> _levels;
    std::shared_ptr<TurnCounter> _turns;
    std::shared_ptr<PetsManager> _petsManager;
    std::shared_ptr<Player> _player;
    std::shared_ptr<Safe> _safe;
};

} // namespace Zel::Logic
