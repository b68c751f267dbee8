/*
 * Combines actions into larger ones that are actions themselves, so they can be nested. Each owns
 * its parts, and all of them must be non-null, since Perform and Clone use them unchecked.
 */
#include "model/actions/action.h"

namespace Zel::Logic {

Sequence::Sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second)
    : _first(std::move(first)), _second(std::move(second))
{
}

void Sequence::Perform() const
{
    _first->Perform();
    // Runs after the first has returned, so a condition inside the second action sees what the
    // first one changed.
    _second->Perform();
}

std::unique_ptr<Action> Sequence::Clone() const
{
    return std::make_unique<Sequence>(_first->Clone(), _second->Clone());
}

ConditionalAction::ConditionalAction(std::unique_ptr<Condition> condition, std::unique_ptr<Action> ifTrue,
                                     std::unique_ptr<Action> ifFalse)
    : _condition(std::move(condition)), _ifTrue(std::move(ifTrue)), _ifFalse(std::move(ifFalse))
{
}

void ConditionalAction::Perform() const
{
    (_condition->IsAvailable() ? _ifTrue : _ifFalse)->Perform();
}

std::unique_ptr<Action> ConditionalAction::Clone() const
{
    // Both branches are cloned, as the copy may choose differently when it is performed.
    return std::make_unique<ConditionalAction>(_condition->Clone(), _ifTrue->Clone(), _ifFalse->Clone());
}

} // namespace Zel::Logic
