#pragma once

#include "model/cache.h"
#include "model/events/event.h"
#include "model/random/randomizer.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::Logic {

// Decides whether playing an item raises a question, and which.
class SuperEventSelector {
public:
    SuperEventSelector(std::shared_ptr<Cache<SuperEventSource>> sources, std::shared_ptr<Cache<SuperEvent>> questions,
                       std::shared_ptr<Randomizer> randomizer);

    const SuperEvent* Select(const std::string& itemName);

private:
    std::shared_ptr<Cache<SuperEventSource>> _sources;
    std::shared_ptr<Cache<SuperEvent>> _questions;
    std::shared_ptr<Randomizer> _randomizer;
};

// Picks an outcome by weight among those whose condition holds, or the first listed when none does. Null only when
// there is nothing to pick from.
class EventSelector {
public:
    EventSelector(std::shared_ptr<Cache<Event>> events, std::shared_ptr<Randomizer> randomizer);

    const Event* Select(const SuperEvent& question, int answer);
    const Event* Select(const std::string& prefix);
    const Event* Select(std::vector<const Event*> events);

    static void SelectAvailable(std::vector<const Event*>& events);

private:
    std::shared_ptr<Cache<Event>> _events;
    std::shared_ptr<Randomizer> _randomizer;
};

// Performs a selected outcome and returns its name; the empty name when there was none.
std::string PerformEvent(const Event* event);

} // namespace Zel::Logic
