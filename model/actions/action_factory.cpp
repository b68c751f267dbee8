/*
 * Turns plain values into actions and conditions bound to the components that the factory was
 * given. Nothing in the game changes here: the products receive the shared components and use them
 * when they are performed or asked. Those that depend on chance receive a clone of the randomizer
 * instead of the factory's own.
 */
#include "model/actions/action_factory.h"

#include "model/actions/parameter_actions.h"
#include "model/business/business_actions.h"

namespace Zel::Logic {

ActionFactory::ActionFactory(std::shared_ptr<IParameterComponent> parameters,
                             std::shared_ptr<IBusinessManager> businesses, std::shared_ptr<ILevelComponent> level,
                             std::shared_ptr<Randomizer> randomizer)
    : _parameters(std::move(parameters)),
      _businesses(std::move(businesses)),
      _level(std::move(level)),
      _randomizer(std::move(randomizer))
{
}

std::unique_ptr<Action> ActionFactory::Create(Parameter amount) const
{
    // The type of the argument picks the overload, so a plain amount and a percentage end up in
    // different instantiations of one template.
    return std::make_unique<BaseParameterAction<Parameter>>(_parameters, amount);
}

std::unique_ptr<Action> ActionFactory::Create(BaseParameterRange<Parameter> range) const
{
    // Each range action gets its own randomizer object, so the one held here is not the one it
    // uses.
    return std::make_unique<BaseParameterRangeAction<Parameter>>(_parameters, range, _randomizer->Clone());
}

std::unique_ptr<Action> ActionFactory::Create(ParameterPercents amount) const
{
    return std::make_unique<BaseParameterAction<ParameterPercents>>(_parameters, amount);
}

std::unique_ptr<Action> ActionFactory::Create(BaseParameterRange<ParameterPercents> range) const
{
    return std::make_unique<BaseParameterRangeAction<ParameterPercents>>(_parameters, range, _randomizer->Clone());
}

std::unique_ptr<Action> ActionFactory::CreateBusinessUpgrade(Business business) const
{
    return std::make_unique<BusinessUpgradeAction>(_businesses, std::move(business));
}

std::unique_ptr<Action> ActionFactory::CreateBusinessRemove(Business business) const
{
    return std::make_unique<BusinessRemoveAction>(_businesses, std::move(business));
}

std::unique_ptr<Action> ActionFactory::CreateRandom(std::unique_ptr<Action> action, double chance) const
{
    // Takes over the given action, which is performed only when a draw falls below the chance; the
    // roll is made anew at each Perform.
    return std::make_unique<RandomAction>(std::move(action), _randomizer->Clone(), chance);
}

std::unique_ptr<Condition> ActionFactory::CreateLevelEqualOrGreater(int level) const
{
    // The bound is inclusive: for level 5 the condition holds at 5 and 6, but not at 4.
    return std::make_unique<LevelCondition>(_level, level);
}

std::unique_ptr<Condition> ActionFactory::CreateParameterEqualOrGreater(Parameter threshold) const
{
    // The threshold says both which parameter to look up, by its type, and what value to compare
    // it with.
    return std::make_unique<ParameterGreaterOrEqualCondition>(_parameters, threshold);
}

std::unique_ptr<Condition> ActionFactory::CreateParameterLess(Parameter threshold) const
{
    // The counterpart of the condition above: with a threshold of 10, a value of 10 satisfies that
    // one and not this one.
    return std::make_unique<ParameterLessCondition>(_parameters, threshold);
}

std::unique_ptr<Condition> ActionFactory::CreateBusinessEqualOrGreater(Business business) const
{
    return std::make_unique<BusinessEqualOrGreaterCondition>(_businesses, std::move(business));
}

std::unique_ptr<Condition> ActionFactory::CreateBusinessEqual(Business business) const
{
    // The business is a by-value parameter, so moving it on leaves the caller's own copy as it
    // was.
    return std::make_unique<BusinessEqualCondition>(_businesses, std::move(business));
}

} // namespace Zel::Logic
