/*
 * Chooses questions and outcomes in two stages: a chance decides whether an item raises a
 * question, then weights decide which one. An answer leads to a list of outcome names, a prefix to
 * the outcomes whose names begin with it, and both end in the same weighted choice. The results
 * are pointers into the caches, which keep owning the entries.
 */
#include "model/events/event_selector.h"

#include <utility>

namespace Zel::Logic {

namespace {

template <typename T>
const T* PickByWeight(Randomizer& randomizer, const std::vector<const T*>& entries)
{
    const auto picked =
        randomizer.Evaluate(entries.begin(), entries.end(), [](const T* entry) { return entry->weight; });
    // The randomizer returns the end when it picks nothing, which becomes null here.
    return picked == entries.end() ? nullptr : *picked;
}

} // namespace

SuperEventSelector::SuperEventSelector(std::shared_ptr<Cache<SuperEventSource>> sources,
                                       std::shared_ptr<Cache<SuperEvent>> questions,
                                       std::shared_ptr<Randomizer> randomizer)
    : _sources(std::move(sources)), _questions(std::move(questions)), _randomizer(std::move(randomizer))
{
}

const SuperEvent* SuperEventSelector::Select(const std::string& itemName)
{
    const SuperEventSource* source = _sources->Find(itemName);
    // An item without a source uses up no random draw.
    const bool isRaised = source && _randomizer->Evaluate() < source->probability;
    if (!isRaised) {
        return nullptr;
    }

    const auto questions = _questions->Find(source->superEventNames);
    return questions.empty() ? nullptr : PickByWeight(*_randomizer, questions);
}

EventSelector::EventSelector(std::shared_ptr<Cache<Event>> events, std::shared_ptr<Randomizer> randomizer)
    : _events(std::move(events)), _randomizer(std::move(randomizer))
{
}

const Event* EventSelector::Select(const SuperEvent& question, int answer)
{
    // The negative test comes first, and std::cmp_greater_equal compares int with size_t without a
    // sign conversion. With 3 variants, answers 0 to 2 pass.
    if (answer < 0 || std::cmp_greater_equal(answer, question.variants.size())) {
        return nullptr;
    }
    return Select(_events->Find(question.variants[answer]));
}

const Event* EventSelector::Select(const std::string& prefix)
{
    // The prefix "cat" takes in "cat_sleeps" and also "catfish".
    return Select(_events->Match(prefix));
}

const Event* EventSelector::Select(std::vector<const Event*> events)
{
    if (events.empty()) {
        return nullptr;
    }

    // Remembered before the filter erases entries, so the fallback is the first outcome even
    // though its condition fails.
    const Event* firstListed = events.front();
    SelectAvailable(events);
    const Event* picked = PickByWeight(*_randomizer, events);
    return picked ? picked : firstListed;
}

void EventSelector::SelectAvailable(std::vector<const Event*>& events)
{
    // An outcome without a condition counts as available.
    std::erase_if(events, [](const Event* event) { return event->condition && !event->condition->IsAvailable(); });
}

std::string PerformEvent(const Event* event)
{
    if (!event) {
        return {};
    }
    if (event->action) {
        event->action->Perform();
    }
    return event->name;
}

} // namespace Zel::Logic
