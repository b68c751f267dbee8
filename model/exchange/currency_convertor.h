#pragma once

#include "model/game/game_component.h"
#include "model/parameters/parameter_component.h"
#include "model/random/randomizer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zel::Logic {

// One unit of an exchange: what is paid, then what is received.
using CurrencyRate = std::pair<Parameter, Parameter>;
using CurrencyRateRange = std::pair<BaseParameterRange<Parameter>, BaseParameterRange<Parameter>>;

// The two whole amounts, as in "75/1".
std::string ToString(const CurrencyRate& rate);

// An exchange in one direction, at one rate, that the player is setting up.
class ICurrencyConvertor {
public:
    virtual ~ICurrencyConvertor() = default;

    virtual CurrencyRate GetRate() const = 0;
    // What the hero has now of the source and of the target currency.
    virtual std::pair<Parameter, Parameter> GetBaseValues() const = 0;
    // The whole number of rate units selected.
    virtual double GetConvertedCount() const = 0;
    virtual void SetConvertedCount(double count) = 0;
    virtual void Apply() = 0;

    bool IsAvailable() const;
    double GetMaxConvertedCount() const;
    // What the hero would have after Apply().
    std::pair<Parameter, Parameter> GetValues() const;
    // The selected count as a share of the maximum, from 0 to 1.
    double GetConvertionPercents() const;
    void SetConvertionPercents(double share);
};

// Exchanges the hero's money at the rate it was made with.
class CurrencyConvertor final : public ICurrencyConvertor {
public:
    CurrencyConvertor(std::shared_ptr<IParameterComponent> parameters, CurrencyRate rate);

    CurrencyRate GetRate() const override { return _rate; }
    std::pair<Parameter, Parameter> GetBaseValues() const override;
    double GetConvertedCount() const override { return _convertedCount; }
    void SetConvertedCount(double count) override;
    void Apply() override;

private:
    std::shared_ptr<IParameterComponent> _parameters;
    double _convertedCount = 0;
    CurrencyRate _rate;
};

// Draws new exchange rates every turn.
class CurrencyConvertorManager final : public IGameComponent {
public:
    // A direction whose saved rate is missing or unusable starts at the low end of its ranges.
    CurrencyConvertorManager(std::vector<CurrencyRateRange> ranges, std::vector<CurrencyRate> rates,
                             std::shared_ptr<IParameterComponent> parameters, std::shared_ptr<Randomizer> randomizer);

    void MakeTurn(const std::string& itemName) override;

    const std::vector<CurrencyRate>& GetRates() const { return _rates; }
    // Empty when there is no such exchange.
    std::shared_ptr<ICurrencyConvertor> GetConvertor(ParameterType from, ParameterType to) const;

private:
    const CurrencyRate* FindRate(ParameterType from, ParameterType to) const;

    std::vector<CurrencyRateRange> _ranges;
    std::vector<CurrencyRate> _rates;
    std::shared_ptr<IParameterComponent> _parameters;
    std::shared_ptr<Randomizer> _randomizer;
};

} // namespace Zel::Logic
