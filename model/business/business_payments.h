#pragma once

#include "model/business/business.h"
#include "model/parameters/parameter_component.h"

#include <memory>
#include <vector>

namespace Zel::Logic {

// What one business level costs to buy and to keep.
struct BusinessPaymentInfo {
    Business business;
    Parameter start;
    Parameter periodic;
};

// Adds up what a list of businesses costs. Totals come in the order pont, rubles, dollars, without the empty ones.
class BusinessPaymentInfoLibrary {
public:
    explicit BusinessPaymentInfoLibrary(std::vector<BusinessPaymentInfo> infos);

    std::vector<Parameter> GetRequiredPeriodicCurrency(const std::vector<Business>& businesses) const;
    std::vector<Parameter> GetRequiredStartCurrency(const std::vector<Business>& businesses) const;

private:
    std::vector<Parameter> GetRequiredCurrency(const std::vector<Business>& businesses,
                                               Parameter BusinessPaymentInfo::*select) const;

    std::vector<BusinessPaymentInfo> _infos;
};

// Pays the hero for businesses rescued from loss: twice what they cost to buy.
class BusinessRestoreBonusManager {
public:
    BusinessRestoreBonusManager(std::shared_ptr<IParameterComponent> parameters,
                                std::shared_ptr<BusinessPaymentInfoLibrary> payments);

    std::vector<Parameter> GetBonus(const std::vector<Business>& businesses) const;
    void PerformBonus(const std::vector<Business>& businesses);

private:
    std::shared_ptr<IParameterComponent> _parameters;
    std::shared_ptr<BusinessPaymentInfoLibrary> _payments;
};

} // namespace Zel::Logic
