/*
 * Exchanges one currency for another in whole lots at a fixed rate. A caller gets a convertor from
 * the manager, sets a count or a share of the maximum, previews the balances with GetValues and
 * commits them with Apply. Until Apply runs, only the pending count changes. The manager draws
 * fresh rates every turn, while a convertor works with the rate it was given.
 */
#include "model/exchange/currency_convertor.h"

#include "model/sane_numbers.h"
#include "support/saturate.h"

#include <algorithm>
#include <cmath>

namespace Zel::Logic {

namespace {

// Also rejects NaN and infinity, so a price that passes can be divided by.
bool IsUsable(const Parameter& amount)
{
    return std::isfinite(amount.value) && amount.value > 0;
}

} // namespace

std::string ToString(const CurrencyRate& rate)
{
    return std::to_string(Saturate<int>(rate.first.value)) + "/" + std::to_string(Saturate<int>(rate.second.value));
}

bool ICurrencyConvertor::IsAvailable() const
{
    return GetMaxConvertedCount() >= 1;
}

double ICurrencyConvertor::GetMaxConvertedCount() const
{
    const Parameter price = GetRate().first;
    // A balance of 25 at a price of 10 gives 2 lots. An unusable price gives 0 and makes the
    // exchange unavailable.
    return IsUsable(price) ? FiniteAtLeastZero(std::floor(GetBaseValues().first.value / price.value)) : 0;
}

std::pair<Parameter, Parameter> ICurrencyConvertor::GetValues() const
{
    const auto [paid, received] = GetRate();
    auto [source, target] = GetBaseValues();
    // With balances 25 and 0, a rate of 10 for 3 and a count of 2, the preview is 5 and 6.
    source.value = ToFinite(source.value - GetConvertedCount() * paid.value);
    target.value = ToFinite(target.value + GetConvertedCount() * received.value);
    return {source, target};
}

double ICurrencyConvertor::GetConvertionPercents() const
{
    const double max = GetMaxConvertedCount();
    // With nothing affordable the share is 0, which avoids dividing by zero.
    return max > 0 ? GetConvertedCount() / max : 0;
}

void ICurrencyConvertor::SetConvertionPercents(double share)
{
    // Half of 5 lots is 2.5, which rounds to 3. Shares outside 0 to 1 are left to
    // SetConvertedCount to limit.
    SetConvertedCount(std::round(GetMaxConvertedCount() * share));
}

CurrencyConvertor::CurrencyConvertor(std::shared_ptr<IParameterComponent> parameters, CurrencyRate rate)
    : _parameters(std::move(parameters)), _rate(rate)
{
}

std::pair<Parameter, Parameter> CurrencyConvertor::GetBaseValues() const
{
    return {_parameters->GetParameter(_rate.first.type), _parameters->GetParameter(_rate.second.type)};
}

void CurrencyConvertor::SetConvertedCount(double count)
{
    // Part lots are dropped, so 2.9 becomes 2. The limit is worked out from the balance at the
    // time of this call.
    _convertedCount = std::min(FiniteAtLeastZero(std::floor(count)), GetMaxConvertedCount());
}

void CurrencyConvertor::Apply()
{
    // Taken and zeroed before the balances change, so that code reacting to them sees no pending
    // count, and a second Apply does nothing.
    const double count = std::exchange(_convertedCount, 0);
    if (count <= 0) {
        return;
    }
    _parameters->Add(Parameter{_rate.first.type, -count * _rate.first.value});
    _parameters->Add(Parameter{_rate.second.type, count * _rate.second.value});
}

CurrencyConvertorManager::CurrencyConvertorManager(std::vector<CurrencyRateRange> ranges,
                                                   std::vector<CurrencyRate> rates,
                                                   std::shared_ptr<IParameterComponent> parameters,
                                                   std::shared_ptr<Randomizer> randomizer)
    : _ranges(std::move(ranges)),
      _rates(std::move(rates)),
      _parameters(std::move(parameters)),
      _randomizer(std::move(randomizer))
{
    // Unusable rates go first, so that the loop below finds their pair missing and fills it in.
    std::erase_if(_rates, [](const CurrencyRate& rate) { return !IsUsable(rate.first) || !IsUsable(rate.second); });
    for (const auto& [paid, received] : _ranges) {
        if (!FindRate(paid.min.type, received.min.type)) {
            // Until the first turn draws a rate, a pair without one uses the lower ends of its
            // ranges.
            _rates.emplace_back(paid.min, received.min);
        }
    }
}

void CurrencyConvertorManager::MakeTurn(const std::string&)
{
    // Ends the life of pointers returned by FindRate. Convertors are not affected, as they take
    // their rate by value.
    _rates.clear();
    // In braces, so that the amount paid is always drawn first.
    for (const auto& [paid, received] : _ranges) {
        _rates.push_back({_randomizer->Evaluate(paid), _randomizer->Evaluate(received)});
    }
}

std::shared_ptr<ICurrencyConvertor> CurrencyConvertorManager::GetConvertor(ParameterType from, ParameterType to) const
{
    const CurrencyRate* rate = FindRate(from, to);
    // Null tells the caller that this pair, in this direction, is not traded.
    return rate ? std::make_shared<CurrencyConvertor>(_parameters, *rate) : nullptr;
}

const CurrencyRate* CurrencyConvertorManager::FindRate(ParameterType from, ParameterType to) const
{
    // The direction counts, and the first match wins if a pair is listed twice.
    const auto found = std::ranges::find_if(
        _rates, [&](const CurrencyRate& rate) { return rate.first.type == from && rate.second.type == to; });
    return found == _rates.end() ? nullptr : &*found;
}

} // namespace Zel::Logic
