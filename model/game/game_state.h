/*
 * Describes a saved game as two matching interfaces, one that gives out its values and one that
 * takes them in. Saving reads through IGameFacade, and assembling a game feeds the values to
 * IGameCompilator. The two sides cover the same values, so one added to the first needs its
 * counterpart in the second, or it is lost between saving and loading.
 */
#pragma once

#include "model/business/business.h"
#include "model/parameters/parameter.h"
#include "model/parameters/player.h"

#include <string>
#include <utility>
#include <vector>

namespace Zel::Logic {

// The read side of a saved game: one getter for each saved value.
class IGameFacade {
public:
    virtual ~IGameFacade() = default;

    virtual int GetTurn() const = 0;
    virtual double GetExperience() const = 0;
    // The one getter that returns a reference, so the player behind it must outlive the use of the
    // result.
    virtual const Player& GetPlayer() const = 0;
    virtual std::vector<Business> GetBusiness() const = 0;
    virtual bool GetHasPetsEvent() const = 0;
    virtual int GetEventsCooldown() const = 0;
    virtual std::string GetCurrentEventName() const = 0;
    // Written as a plain pair, which is what the detector's Node is, so this header need not
    // include the losing rule.
    virtual std::vector<std::pair<ParameterType, int>> GetZeroParameters() const = 0;
    virtual std::vector<std::pair<Parameter, Parameter>> GetCurrencyConvertionRate() const = 0;
    virtual double GetSafeCapacity() const = 0;
    virtual int GetDailyBonusCurrentDay() const = 0;
    virtual std::vector<int> GetDailyBonusActiveDays() const = 0;
    virtual double GetDailyBonusFireTime() const = 0;
    virtual int GetEnergy() const = 0;
    virtual double GetEnergyRestoreTime() const = 0;
    virtual std::vector<Business> GetLostBusiness() const = 0;
    virtual std::vector<std::string> GetPets() const = 0;
};

// The write side of a saved game: receives each value once, while a game is being assembled.
class IGameCompilator {
public:
    virtual ~IGameCompilator() = default;

    virtual void SetTurn(int turn) = 0;
    virtual void SetExperience(double experience) = 0;
    virtual void SetPlayer(const Player& player) = 0;
    virtual void SetBusiness(std::vector<Business> businesses) = 0;
    virtual void SetHasPetsEvent(bool hasPetsEvent) = 0;
    virtual void SetEventsCooldown(int cooldown) = 0;
    virtual void SetCurrentEventName(const std::string& name) = 0;
    virtual void SetZeroParameters(const std::vector<std::pair<ParameterType, int>>& runs) = 0;
    virtual void SetCurrencyConvertionRate(std::vector<std::pair<Parameter, Parameter>> rates) = 0;
    virtual void SetSafeCapacity(double capacity) = 0;
    // Takes together what the read side gives through two getters, the current day and the active
    // days.
    virtual void SetDailyBonus(int currentDay, std::vector<int> activeDays) = 0;
    virtual void SetDailyBonusFireTime(double time) = 0;
    virtual void SetEnergy(int energy) = 0;
    virtual void SetEnergyRestoreTime(double time) = 0;
    virtual void SetLostBusiness(std::vector<Business> businesses) = 0;
    virtual void SetPets(std::vector<std::string> pets) = 0;
};

} // namespace Zel::Logic
