#pragma once

#include "model/actions/action.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::Logic {

// One outcome of an answer or of a pet's antics. Both the action and the condition may be empty.
struct Event {
    std::string name;
    double weight = 0;
    std::unique_ptr<Action> action;
    std::unique_ptr<Condition> condition;
};

// A question put to the player.
struct SuperEvent {
    // For each answer, the names of its possible outcomes.
    std::vector<std::vector<std::string>> variants;
    std::string name;
    double weight = 0;
};

// The questions that playing an item may raise, and how likely it is to raise one.
struct SuperEventSource {
    SuperEventSource(std::string item, std::vector<std::string> questions, double chance)
        : superEventNames(std::move(questions)), probability(chance), itemName(std::move(item))
    {
    }

    std::vector<std::string> superEventNames;
    double probability;
    std::string itemName;
};

inline const std::string& GetCacheKey(const SuperEventSource& source)
{
    return source.itemName;
}

} // namespace Zel::Logic
