/*
 * Joins conditions with and, or and not into trees of any depth. A node stores no answer but asks
 * its parts on every call, so the result follows the game. Parts are owned and must not be null.
 */
#include "model/actions/condition.h"

namespace Zel::Logic {

AndCondition::AndCondition(std::unique_ptr<Condition> first, std::unique_ptr<Condition> second)
    : _first(std::move(first)), _second(std::move(second))
{
}

bool AndCondition::IsAvailable() const
{
    return _first->IsAvailable() && _second->IsAvailable();
}

std::unique_ptr<Condition> AndCondition::Clone() const
{
    // The parts are unique pointers, which cannot be copied, so each is asked to clone itself.
    return std::make_unique<AndCondition>(_first->Clone(), _second->Clone());
}

OrCondition::OrCondition(std::unique_ptr<Condition> first, std::unique_ptr<Condition> second)
    : _first(std::move(first)), _second(std::move(second))
{
}

bool OrCondition::IsAvailable() const
{
    return _first->IsAvailable() || _second->IsAvailable();
}

std::unique_ptr<Condition> OrCondition::Clone() const
{
    return std::make_unique<OrCondition>(_first->Clone(), _second->Clone());
}

NotCondition::NotCondition(std::unique_ptr<Condition> inner) : _inner(std::move(inner)) {}

bool NotCondition::IsAvailable() const
{
    // Turns an inclusive bound into a strict one: around "level at least 5" this holds at 4 and
    // fails at 5.
    return !_inner->IsAvailable();
}

std::unique_ptr<Condition> NotCondition::Clone() const
{
    return std::make_unique<NotCondition>(_inner->Clone());
}

} // namespace Zel::Logic
