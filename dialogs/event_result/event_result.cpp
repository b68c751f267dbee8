/*
 * Measures what an event changes by comparing two snapshots, and can take that change back.
 * Prepare must run before the event and Catch after it, on the same EventResult: its lists go in
 * as the old state and come out as differences and losses. EventReverter works from those finished
 * lists.
 */
#include "dialogs/event_result/event_result.h"

#include <algorithm>
#include <set>

namespace Zel::UI {

using Logic::Parameter;

// Has meaning only after Catch, as before it lostBusinesses lists all that he owns. One drop is
// enough: Love +5 with Rubles -10 is negative.
bool EventResult::IsNegative() const
{
    return !lostBusinesses.empty() ||
           std::ranges::any_of(differences, [](const Parameter& change) { return change.value < 0; });
}

void EventResult::Catch(std::string eventName, const std::vector<Parameter>& parametersAfter,
                        const std::vector<std::string>& businessesAfter)
{
    name = std::move(eventName);
    EvaluateLosedBusiness(businessesAfter);
    EvaluateDifference(parametersAfter);
}

void EventResult::EvaluateLosedBusiness(const std::vector<std::string>& namesAfter)
{
    std::erase_if(lostBusinesses, [&](const std::string& owned) { return std::ranges::count(namesAfter, owned) > 0; });
}

// Old and new values are paired by position, so both lists need the same parameters in the same
// order. Love going from 40 to 35 while School stays at 10 leaves just Love -5. The old values are
// overwritten, so this works once per Prepare.
void EventResult::EvaluateDifference(const std::vector<Parameter>& parametersAfter)
{
    differences.resize(parametersAfter.size());
    std::ranges::transform(parametersAfter, differences, differences.begin(), [](Parameter after, Parameter before) {
        return Parameter{after.type, after.value - before.value};
    });
    std::erase_if(differences, [](const Parameter& change) { return change.value == 0; });
}

EventResultCatcher::EventResultCatcher(std::shared_ptr<Logic::IParameterComponent> parameters,
                                       std::shared_ptr<Logic::IBusinessManager> businesses)
    : _parameters(std::move(parameters)), _businesses(std::move(businesses))
{
}

EventResult EventResultCatcher::Prepare() const
{
    return {CatchParameters(), CatchBusiness(), {}};
}

void EventResultCatcher::Catch(const std::string& name, EventResult& result) const
{
    result.Catch(name, CatchParameters(), CatchBusiness());
}

std::vector<Parameter> EventResultCatcher::CatchParameters() const
{
    using enum Logic::ParameterType;
    std::vector<Parameter> parameters;
    for (const auto type : {Love, School, Authority, Pont, Rubles, Dollars}) {
        parameters.push_back(_parameters->GetParameter(type));
    }
    return parameters;
}

std::vector<std::string> EventResultCatcher::CatchBusiness() const
{
    // The set sorts the names and merges equal ones, so a name counts as lost only when no
    // business bears it any more.
    std::set<std::string> names;
    for (const Logic::Business& business : _businesses->GetAllBusiness()) {
        names.insert(business.name);
    }
    return {names.begin(), names.end()};
}

EventReverter::EventReverter(std::shared_ptr<Logic::IParameterComponent> parameters,
                             std::shared_ptr<Logic::BusinessLossQueue> lossQueue)
    : _parameters(std::move(parameters)), _lossQueue(std::move(lossQueue))
{
}

void EventReverter::Revert(const EventResult& result) const
{
    if (!result.lostBusinesses.empty()) {
        // The queue is cleared as a whole; the names only decide whether that is needed.
        _lossQueue->Clear();
    }
    for (const Parameter& change : result.differences) {
        _parameters->Add(Parameter{change.type, -change.value});
    }
}

} // namespace Zel::UI
