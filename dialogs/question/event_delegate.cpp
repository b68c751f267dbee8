/*
 * Connects the question dialog to the rules: it supplies the waiting question's texts and turns an
 * answer into a result and a spoken line.
 */
#include "dialogs/question/event_delegate.h"

namespace Zel::UI {

std::string SuperEventActivator::GetEventName() const
{
    const Logic::SuperEvent* question = _manager->GetCurrentEvent();
    return question ? question->name : std::string();
}

// The question is looked up through the member _activator, since the parameter has been moved from
// by then; _activator must therefore stay declared before _question.
ResponceNotificationLayerEventDelegate::ResponceNotificationLayerEventDelegate(
    std::shared_ptr<EventResultCatcher> catcher, std::shared_ptr<ISuperEventActivator> activator,
    std::shared_ptr<InfoLibrary<SuperEventInfo>> questions, std::shared_ptr<InfoLibrary<EventInfo>> events)
    : _catcher(std::move(catcher)),
      _events(std::move(events)),
      _activator(std::move(activator)),
      _question(questions->Find(_activator->GetEventName()))
{
}

IResponceNotificationLayerDelegate::Outcome ResponceNotificationLayerEventDelegate::SelectVariant(int index)
{
    // Prepared before the answer is activated, so that Catch can tell what the event changed.
    EventResult result = _catcher->Prepare();
    const EventInfo& event = _events->Find(_activator->Activate(index));
    _catcher->Catch(event.name, result);
    return {std::move(result), ToLine(event)};
}

} // namespace Zel::UI
