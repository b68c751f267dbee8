#pragma once

#include "model/actions/action.h"

#include <memory>
#include <string>

namespace Zel::Logic {

// One entry of an item list; playing it makes a turn. Both the action and the condition may be empty.
struct Item {
    std::string name;
    std::unique_ptr<Action> action;
    std::unique_ptr<Condition> condition;

    void Perform() const
    {
        if (action) {
            action->Perform();
        }
    }

    bool IsAvailable() const { return !condition || condition->IsAvailable(); }
};

} // namespace Zel::Logic
