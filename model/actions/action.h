#pragma once

#include "model/actions/condition.h"

#include <memory>

namespace Zel::Logic {

// Something an item, an event or a task does to the game.
class Action {
public:
    virtual ~Action() = default;
    virtual void Perform() const = 0;
    virtual std::unique_ptr<Action> Clone() const = 0;
};

// Two actions, one after the other.
class Sequence final : public Action {
public:
    Sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second);

    void Perform() const override;
    std::unique_ptr<Action> Clone() const override;

private:
    std::unique_ptr<Action> _first;
    std::unique_ptr<Action> _second;
};

// One of two actions, chosen by a condition each time.
class ConditionalAction final : public Action {
public:
    ConditionalAction(std::unique_ptr<Condition> condition, std::unique_ptr<Action> ifTrue,
                      std::unique_ptr<Action> ifFalse);

    void Perform() const override;
    std::unique_ptr<Action> Clone() const override;

private:
    std::unique_ptr<Condition> _condition;
    std::unique_ptr<Action> _ifTrue;
    std::unique_ptr<Action> _ifFalse;
};

} // namespace Zel::Logic
