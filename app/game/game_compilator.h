#pragma once

#include "model/game/game_state.h"

#include <memory>

namespace Zel {
class ContainerBuilder;
}

namespace Zel::Composition {

class GameSettings;

// The bonus for each day of a streak.
std::vector<Logic::Parameter> GetDailyRewards();

// Turns each value of a saved or new game into the registration of the component that holds it.
class GameCompilator final : public Logic::IGameCompilator {
public:
    GameCompilator(std::shared_ptr<GameSettings> settings, ContainerBuilder& builder);

    void SetTurn(int turn) override;
    void SetExperience(double experience) override;
    void SetPlayer(const Logic::Player& player) override;
    void SetBusiness(std::vector<Logic::Business> businesses) override;
    void SetHasPetsEvent(bool hasPetsEvent) override;
    void SetEventsCooldown(int cooldown) override;
    void SetCurrentEventName(const std::string& name) override;
    void SetZeroParameters(const std::vector<std::pair<Logic::ParameterType, int>>& runs) override;
    void SetCurrencyConvertionRate(std::vector<std::pair<Logic::Parameter, Logic::Parameter>> rates) override;
    void SetSafeCapacity(double capacity) override;
    void SetDailyBonus(int currentDay, std::vector<int> activeDays) override;
    void SetDailyBonusFireTime(double time) override;
    void SetEnergy(int energy) override;
    void SetEnergyRestoreTime(double time) override;
    void SetLostBusiness(std::vector<Logic::Business> businesses) override;
    void SetPets(std::vector<std::string> pets) override;

    // Registers the game and, as the last of its rules, the turn counter.
    void Finish();

private:
    std::shared_ptr<GameSettings> _settings;
    ContainerBuilder& _builder;
    int _turn = 0;
};

} // namespace Zel::Composition
