/*
 * Routes each parameter type to its storage: stats and money in the shared player record,
 * experience in the level manager. Reads and writes try the Find helpers in turn, and a type
 * matches at most one of them. Both Add overloads work through the virtual getters and setter, so
 * an implementation that overrides SetParameter also governs gains and losses.
 */
#include "model/parameters/parameter_component.h"

#include "model/sane_numbers.h"

namespace Zel::Logic {

void IParameterComponent::Add(Parameter change)
{
    const Parameter current = GetParameter(change.type);
    // Uses the type that was read, not the one asked for: an unsupported type reads back as None,
    // and the write then does nothing. A loss of 80 from 50 gives -30, which is stored as 0.
    SetParameter({current.type, FiniteAtLeastZero(current.value + ToFinite(change.value))});
}

void IParameterComponent::Add(ParameterPercents change)
{
    // A love change of 0.1 with a maximum of 200 adds 20, whatever the current value is.
    Add(Parameter{change.type, change.value * GetPercentsBase(change.type).value});
}

ParameterComponentFacade::ParameterComponentFacade(std::shared_ptr<Player> player, std::shared_ptr<LevelManager> levels)
    : _player(std::move(player)), _levels(std::move(levels))
{
}

Parameter ParameterComponentFacade::GetParameter(ParameterType type) const
{
    if (const double* money = FindMoney(type)) {
        return {type, *money};
    }
    if (const LimitedValue* stat = FindStat(type)) {
        return {type, stat->value};
    }
    if (const LevelManager* levels = FindLevels(type)) {
        return {type, levels->GetExperience()};
    }
    return {};
}

void ParameterComponentFacade::SetParameter(Parameter parameter)
{
    if (double* money = FindMoney(parameter.type)) {
        *money = ToFinite(parameter.value);
    } else if (LimitedValue* stat = FindStat(parameter.type)) {
        stat->Set(parameter.value);
    } else if (LevelManager* levels = FindLevels(parameter.type)) {
        // The level manager takes a difference, not a total: going from 120 to 150 passes 30.
        levels->AddExperience(parameter.value - levels->GetExperience());
    }
}

Parameter ParameterComponentFacade::GetPercentsBase(ParameterType type) const
{
    if (const LimitedValue* stat = FindStat(type)) {
        return {type, stat->max};
    }
    if (const LevelManager* levels = FindLevels(type)) {
        return {type, levels->GetNextLevelExperience()};
    }
    // Money has no maximum, so its share is taken of the amount held now.
    return GetParameter(type);
}

LimitedValue* ParameterComponentFacade::FindStat(ParameterType type) const
{
    switch (type) {
    case ParameterType::Love: return &_player->love;
    case ParameterType::School: return &_player->school;
    case ParameterType::Authority: return &_player->authority;
    default: return nullptr;
    }
}

double* ParameterComponentFacade::FindMoney(ParameterType type) const
{
    switch (type) {
    case ParameterType::Pont: return &_player->pont;
    case ParameterType::Rubles: return &_player->rubles;
    case ParameterType::Dollars: return &_player->dollars;
    default: return nullptr;
    }
}

LevelManager* ParameterComponentFacade::FindLevels(ParameterType type) const
{
    return type == ParameterType::Experience ? _levels.get() : nullptr;
}

} // namespace Zel::Logic
