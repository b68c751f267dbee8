/*
 * Supplies actions that change the hero's parameters and conditions that depend on parameters or
 * on the level. The objects keep shared pointers to their components, so what Perform does lands
 * on the same state that the other holders see. Clone gives its caller a separate action or
 * condition, yet the component behind it stays shared.
 */
#pragma once

#include "model/actions/action.h"
#include "model/levels/level_component.h"
#include "model/parameters/parameter_component.h"
#include "model/random/randomizer.h"

#include <memory>

namespace Zel::Logic {

// Changes one parameter by a fixed Parameter or ParameterPercents.
template <typename T>
class BaseParameterAction final : public Action {
public:
    BaseParameterAction(std::shared_ptr<IParameterComponent> parameters, T amount)
        : _parameters(std::move(parameters)), _amount(amount)
    {
    }

    // The const covers the action alone: the component behind the pointer does change, and each
    // call adds the amount again.
    void Perform() const override { _parameters->Add(_amount); }
    std::unique_ptr<Action> Clone() const override { return std::make_unique<BaseParameterAction>(*this); }

private:
    std::shared_ptr<IParameterComponent> _parameters;
    T _amount;
};

// Changes one parameter by an amount drawn anew each time.
template <typename T>
class BaseParameterRangeAction final : public Action {
public:
    BaseParameterRangeAction(std::shared_ptr<IParameterComponent> parameters, BaseParameterRange<T> range,
                             std::shared_ptr<Randomizer> randomizer)
        : _parameters(std::move(parameters)), _range(range), _randomizer(std::move(randomizer))
    {
    }

    void Perform() const override { _parameters->Add(_randomizer->Evaluate(_range)); }

    std::unique_ptr<Action> Clone() const override
    {
        // Copying *this would share the Randomizer, so it is cloned instead, and draws made
        // through the copy do not go through the original's. The parameters stay shared, as both
        // actions must change the same hero.
        return std::make_unique<BaseParameterRangeAction>(_parameters, _range, _randomizer->Clone());
    }

private:
    std::shared_ptr<IParameterComponent> _parameters;
    BaseParameterRange<T> _range;
    std::shared_ptr<Randomizer> _randomizer;
};

// Performs another action with a given chance.
class RandomAction final : public Action {
public:
    RandomAction(std::unique_ptr<Action> inner, std::shared_ptr<Randomizer> randomizer, double chance);

    void Perform() const override;
    std::unique_ptr<Action> Clone() const override;

private:
    // A unique_ptr member rules out the implicit copy constructor, so Clone cannot simply copy
    // *this as BaseParameterAction does.
    std::unique_ptr<Action> _inner;
    std::shared_ptr<Randomizer> _randomizer;
    double _chance;
};

// Holds while the hero has at least this much.
class ParameterGreaterOrEqualCondition final : public Condition {
public:
    ParameterGreaterOrEqualCondition(std::shared_ptr<IParameterComponent> parameters, Parameter threshold);

    bool IsAvailable() const override;
    std::unique_ptr<Condition> Clone() const override;

private:
    std::shared_ptr<IParameterComponent> _parameters;
    // A Parameter has a type as well as a value, so this can name what to test along with the
    // amount.
    Parameter _threshold;
};

// Holds while the hero has less than this.
class ParameterLessCondition final : public Condition {
public:
    ParameterLessCondition(std::shared_ptr<IParameterComponent> parameters, Parameter threshold);

    bool IsAvailable() const override;
    std::unique_ptr<Condition> Clone() const override;

private:
    std::shared_ptr<IParameterComponent> _parameters;
    Parameter _threshold;
};

// Holds from a level on.
class LevelCondition final : public Condition {
public:
    LevelCondition(std::shared_ptr<ILevelComponent> component, int level);

    bool IsAvailable() const override;
    std::unique_ptr<Condition> Clone() const override;

private:
    std::shared_ptr<ILevelComponent> _component;
    int _level;
};

} // namespace Zel::Logic
