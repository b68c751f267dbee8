/*
 * Lets callers build actions and conditions from plain values without naming the concrete classes
 * or the components these work on. Every product comes back as an owned object, ready to be
 * combined with others into sequences, branches and compound conditions. The calls are const and
 * do not depend on one another, so they may come in any order.
 */
#pragma once

#include "model/actions/action.h"
#include "model/business/business_manager.h"
#include "model/levels/level_component.h"
#include "model/parameters/parameter_component.h"
#include "model/random/randomizer.h"

#include <memory>

namespace Zel::Logic {

// Makes every action and condition that the settings tables can describe.
class IActionFactory {
public:
    virtual ~IActionFactory() = default;

    // The four overloads differ only in their argument: an amount or a range, each in plain or
    // percentage form. A new overload must not make a call with one of these types ambiguous.
    virtual std::unique_ptr<Action> Create(Parameter amount) const = 0;
    virtual std::unique_ptr<Action> Create(BaseParameterRange<Parameter> range) const = 0;
    virtual std::unique_ptr<Action> Create(ParameterPercents amount) const = 0;
    virtual std::unique_ptr<Action> Create(BaseParameterRange<ParameterPercents> range) const = 0;
    virtual std::unique_ptr<Action> CreateBusinessUpgrade(Business business) const = 0;
    virtual std::unique_ptr<Action> CreateBusinessRemove(Business business) const = 0;
    // The action passes into the wrapper and must not be null, because the wrapper calls it
    // unchecked. The chance is a fraction to compare a draw with, so one in four is 0.25 and not
    // 25.
    virtual std::unique_ptr<Action> CreateRandom(std::unique_ptr<Action> action, double chance) const = 0;

    // Conditions read the game each time they are asked, so one made at level 1 begins to hold
    // once the level is reached.
    virtual std::unique_ptr<Condition> CreateLevelEqualOrGreater(int level) const = 0;
    virtual std::unique_ptr<Condition> CreateParameterEqualOrGreater(Parameter threshold) const = 0;
    // There is no strict "greater" or inclusive "less"; wrap one of these two in a NotCondition
    // only to get the other.
    virtual std::unique_ptr<Condition> CreateParameterLess(Parameter threshold) const = 0;
    virtual std::unique_ptr<Condition> CreateBusinessEqualOrGreater(Business business) const = 0;
    virtual std::unique_ptr<Condition> CreateBusinessEqual(Business business) const = 0;
};

// Binds what it makes to one view of the game. Items, events and business tasks each have a factory of their own.
class ActionFactory final : public IActionFactory {
public:
    // The randomizer must not be null if range or random actions are to be made, since those calls
    // clone it through this pointer.
    ActionFactory(std::shared_ptr<IParameterComponent> parameters, std::shared_ptr<IBusinessManager> businesses,
                  std::shared_ptr<ILevelComponent> level, std::shared_ptr<Randomizer> randomizer);

    std::unique_ptr<Action> Create(Parameter amount) const override;
    std::unique_ptr<Action> Create(BaseParameterRange<Parameter> range) const override;
    std::unique_ptr<Action> Create(ParameterPercents amount) const override;
    std::unique_ptr<Action> Create(BaseParameterRange<ParameterPercents> range) const override;
    std::unique_ptr<Action> CreateBusinessUpgrade(Business business) const override;
    std::unique_ptr<Action> CreateBusinessRemove(Business business) const override;
    std::unique_ptr<Action> CreateRandom(std::unique_ptr<Action> action, double chance) const override;

    std::unique_ptr<Condition> CreateLevelEqualOrGreater(int level) const override;
    std::unique_ptr<Condition> CreateParameterEqualOrGreater(Parameter threshold) const override;
    std::unique_ptr<Condition> CreateParameterLess(Parameter threshold) const override;
    std::unique_ptr<Condition> CreateBusinessEqualOrGreater(Business business) const override;
    std::unique_ptr<Condition> CreateBusinessEqual(Business business) const override;

private:
    // Shared with the products, which may therefore outlive the factory.
    std::shared_ptr<IParameterComponent> _parameters;
    std::shared_ptr<IBusinessManager> _businesses;
    std::shared_ptr<ILevelComponent> _level;
    // Only ever cloned, never handed out itself.
    std::shared_ptr<Randomizer> _randomizer;
};

} // namespace Zel::Logic
