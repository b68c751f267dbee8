/*
 * Holds at most one waiting question and lets an answer turn it into a performed outcome. The
 * cooldown decorator stands in front and swallows turns after an answer, so that the inner manager
 * is not asked for a new question.
 */
#include "model/events/super_event_manager.h"

#include <utility>

namespace Zel::Logic {

SuperEventManager::SuperEventManager(std::shared_ptr<SuperEventSelector> questions,
                                     std::shared_ptr<EventSelector> outcomes, const SuperEvent* current)
    : _questions(std::move(questions)), _outcomes(std::move(outcomes)), _current(current)
{
}

void SuperEventManager::MakeTurn(const std::string& itemName)
{
    _current = _questions->Select(itemName);
}

std::string SuperEventManager::SelectVariant(int answer)
{
    // Cleared before the outcome is performed, so its action already finds no question waiting. A
    // second answer gets null and returns the empty name.
    const SuperEvent* question = std::exchange(_current, nullptr);
    return PerformEvent(question ? _outcomes->Select(*question, answer) : nullptr);
}

CooldownSuperEventManagerDecorator::CooldownSuperEventManagerDecorator(std::shared_ptr<ISuperEventManager> inner,
                                                                       int resetValue, int cooldown)
    : _inner(std::move(inner)), _resetValue(resetValue), _cooldown(cooldown)
{
}

void CooldownSuperEventManagerDecorator::MakeTurn(const std::string& itemName)
{
    if (_cooldown > 0) {
        // A cooldown of 2 swallows two turns, and the third reaches the inner manager.
        --_cooldown;
    } else {
        _inner->MakeTurn(itemName);
    }
}

std::string CooldownSuperEventManagerDecorator::SelectVariant(int answer)
{
    std::string outcome = _inner->SelectVariant(answer);
    // Restarts after each answer, even one without an outcome.
    _cooldown = _resetValue;
    return outcome;
}

} // namespace Zel::Logic
