#pragma once

#include "model/business/business_loss.h"
#include "model/business/business_manager.h"
#include "model/parameters/parameter_component.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::UI {

// What an event did to the hero. Until `Catch` the two lists hold what he had before it.
struct EventResult {
    // After minus before, for the parameters that changed.
    std::vector<Logic::Parameter> differences;
    // In ascending order.
    std::vector<std::string> lostBusinesses;
    std::string name;

    bool IsNegative() const;

    void Catch(std::string eventName, const std::vector<Logic::Parameter>& parametersAfter,
               const std::vector<std::string>& businessesAfter);
    void EvaluateLosedBusiness(const std::vector<std::string>& namesAfter);
    void EvaluateDifference(const std::vector<Logic::Parameter>& parametersAfter);
};

// Finds the result of an event by looking at the hero before and after it.
class EventResultCatcher {
public:
    EventResultCatcher(std::shared_ptr<Logic::IParameterComponent> parameters,
                       std::shared_ptr<Logic::IBusinessManager> businesses);

    EventResult Prepare() const;
    void Catch(const std::string& name, EventResult& result) const;

private:
    std::vector<Logic::Parameter> CatchParameters() const;
    std::vector<std::string> CatchBusiness() const;

    std::shared_ptr<Logic::IParameterComponent> _parameters;
    std::shared_ptr<Logic::IBusinessManager> _businesses;
};

// Undoes the result of an event, gains included, before the businesses that it took are gone for good.
class EventReverter {
public:
    EventReverter(std::shared_ptr<Logic::IParameterComponent> parameters,
                  std::shared_ptr<Logic::BusinessLossQueue> lossQueue);

    void Revert(const EventResult& result) const;

private:
    std::shared_ptr<Logic::IParameterComponent> _parameters;
    std::shared_ptr<Logic::BusinessLossQueue> _lossQueue;
};

} // namespace Zel::UI
