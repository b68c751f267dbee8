/*
 * Works out what a set of businesses costs and derives the restore bonus from it. Both public
 * totals run through one loop, and a member pointer tells it whether to read the periodic or the
 * start price. The bonus manager scales the start totals and adds them to the parameters one
 * currency at a time.
 */
#include "model/business/business_payments.h"

#include "support/saturate.h"

namespace Zel::Logic {

namespace {

constexpr double kRestoreBonusFactor = 2;

} // namespace

BusinessPaymentInfoLibrary::BusinessPaymentInfoLibrary(std::vector<BusinessPaymentInfo> infos)
    : _infos(std::move(infos))
{
}

std::vector<Parameter>
BusinessPaymentInfoLibrary::GetRequiredPeriodicCurrency(const std::vector<Business>& businesses) const
{
    return GetRequiredCurrency(businesses, &BusinessPaymentInfo::periodic);
}

std::vector<Parameter>
BusinessPaymentInfoLibrary::GetRequiredStartCurrency(const std::vector<Business>& businesses) const
{
    return GetRequiredCurrency(businesses, &BusinessPaymentInfo::start);
}

std::vector<Parameter> BusinessPaymentInfoLibrary::GetRequiredCurrency(const std::vector<Business>& businesses,
                                                                       Parameter BusinessPaymentInfo::*select) const
{
    // Only these three types are summed, and a price of another type is passed over. Their order
    // here is also the order of the result.
    std::vector<Parameter> totals = {{ParameterType::Pont}, {ParameterType::Rubles}, {ParameterType::Dollars}};
    for (const Business& business : businesses) {
        const BusinessPaymentInfo* info = FindByBusiness(_infos, business);
        // A business that the library does not list counts as a default Parameter and does not
        // stop the sum.
        const Parameter amount = info ? info->*select : Parameter{};
        for (Parameter& total : totals) {
            if (total.type == amount.type && amount.value > 0) {
                total.value = ToFinite(total.value + amount.value);
            }
        }
    }
    // Prices of 100 rubles, 250 rubles and 40 dollars leave 350 rubles and 40 dollars; the
    // untouched Pont entry drops out.
    std::erase_if(totals, [](const Parameter& total) { return total.value <= 0; });
    return totals;
}

BusinessRestoreBonusManager::BusinessRestoreBonusManager(std::shared_ptr<IParameterComponent> parameters,
                                                         std::shared_ptr<BusinessPaymentInfoLibrary> payments)
    : _parameters(std::move(parameters)), _payments(std::move(payments))
{
}

std::vector<Parameter> BusinessRestoreBonusManager::GetBonus(const std::vector<Business>& businesses) const
{
    std::vector<Parameter> bonus = _payments->GetRequiredStartCurrency(businesses);
    for (Parameter& amount : bonus) {
        // The factor applies to the summed currency: start prices of 200 and 300 give 500, then a
        // bonus of 1000.
        amount.value = ToFinite(amount.value * kRestoreBonusFactor);
    }
    return bonus;
}

void BusinessRestoreBonusManager::PerformBonus(const std::vector<Business>& businesses)
{
    for (const Parameter& amount : GetBonus(businesses)) {
        _parameters->Add(amount);
    }
}

} // namespace Zel::Logic
