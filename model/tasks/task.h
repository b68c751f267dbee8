#pragma once

#include "model/actions/action.h"

#include <memory>
#include <string>

namespace Zel::Logic {

// An action that is performed every few turns without the player asking for it.
struct Task {
    std::string name;
    std::unique_ptr<Action> action;
    // Within a turn, lower runs first.
    int priority = 0;
    // Turns it lives after the delay; 0 or less is for ever.
    int count = 0;
    // Turns between performances; 1 or less is every turn.
    int period = 0;
    // Turns before the first performance.
    int delay = 0;
    // Turns it has seen.
    int counter = 0;

    // A copy that has seen no turns.
    std::unique_ptr<Task> Clone() const
    {
        return std::make_unique<Task>(Task{name, action->Clone(), priority, count, period, delay});
    }
};

} // namespace Zel::Logic
