/*
 * Makes an action depend on a random draw, and compares parameters and the level with fixed
 * thresholds. The thresholds are set at construction, while the values they are compared with are
 * fetched from the shared components at every call.
 */
#include "model/actions/parameter_actions.h"

namespace Zel::Logic {

RandomAction::RandomAction(std::unique_ptr<Action> inner, std::shared_ptr<Randomizer> randomizer, double chance)
    : _inner(std::move(inner)), _randomizer(std::move(randomizer)), _chance(chance)
{
}

void RandomAction::Perform() const
{
    // Strictly less: with a chance of 0.25 a draw of 0.24 performs the action and one of 0.25 does
    // not.
    if (_randomizer->Evaluate() < _chance) {
        _inner->Perform();
    }
}

std::unique_ptr<Action> RandomAction::Clone() const
{
    // The inner action is owned alone, so it has to be cloned; the randomizer is cloned too, which
    // gives the copy an object of its own to draw from.
    return std::make_unique<RandomAction>(_inner->Clone(), _randomizer->Clone(), _chance);
}

ParameterGreaterOrEqualCondition::ParameterGreaterOrEqualCondition(std::shared_ptr<IParameterComponent> parameters,
                                                                   Parameter threshold)
    : _parameters(std::move(parameters)), _threshold(threshold)
{
}

bool ParameterGreaterOrEqualCondition::IsAvailable() const
{
    // Holds at the threshold itself: for 100, a value of 100 passes and 99 fails.
    return _parameters->GetParameter(_threshold.type).value >= _threshold.value;
}

std::unique_ptr<Condition> ParameterGreaterOrEqualCondition::Clone() const
{
    // The copy constructor is enough here: the copy shares the component and so answers from the
    // same game state.
    return std::make_unique<ParameterGreaterOrEqualCondition>(*this);
}

ParameterLessCondition::ParameterLessCondition(std::shared_ptr<IParameterComponent> parameters, Parameter threshold)
    : _parameters(std::move(parameters)), _threshold(threshold)
{
}

bool ParameterLessCondition::IsAvailable() const
{
    // Fails at the threshold itself, so at any one value just one of this and the condition above
    // holds.
    return _parameters->GetParameter(_threshold.type).value < _threshold.value;
}

std::unique_ptr<Condition> ParameterLessCondition::Clone() const
{
    return std::make_unique<ParameterLessCondition>(*this);
}

LevelCondition::LevelCondition(std::shared_ptr<ILevelComponent> component, int level)
    : _component(std::move(component)), _level(level)
{
}

bool LevelCondition::IsAvailable() const
{
    return _component->GetLevel() >= _level;
}

std::unique_ptr<Condition> LevelCondition::Clone() const
{
    // Copies the required level and shares the component, so the copy follows later level changes
    // too.
    return std::make_unique<LevelCondition>(*this);
}

} // namespace Zel::Logic
