#pragma once

#include "data/info/event_info.h"
#include "dialogs/question/question_dialog.h"
#include "model/events/super_event_manager.h"

#include <memory>
#include <string>

namespace Zel::UI {

// The question dialog's link to the rules.
class ISuperEventActivator {
public:
    virtual ~ISuperEventActivator() = default;
    virtual std::string GetEventName() const = 0;
    // Answers the question and returns the name of the event that followed.
    virtual std::string Activate(int index) = 0;
};

// Answers the question that is waiting in the game.
class SuperEventActivator final : public ISuperEventActivator {
public:
    explicit SuperEventActivator(std::shared_ptr<Logic::ISuperEventManager> manager) : _manager(std::move(manager)) {}

    std::string GetEventName() const override;
    std::string Activate(int index) override { return _manager->SelectVariant(index); }

private:
    std::shared_ptr<Logic::ISuperEventManager> _manager;
};

// Serves the dialog with the texts of the waiting question, and with the result and the line of its outcome.
class ResponceNotificationLayerEventDelegate final : public IResponceNotificationLayerDelegate {
public:
    ResponceNotificationLayerEventDelegate(std::shared_ptr<EventResultCatcher> catcher,
                                           std::shared_ptr<ISuperEventActivator> activator,
                                           std::shared_ptr<InfoLibrary<SuperEventInfo>> questions,
                                           std::shared_ptr<InfoLibrary<EventInfo>> events);

    int GetResponceVariantsCount() const override { return static_cast<int>(_question.answers.size()); }
    std::string GetResponceVariant(int index) const override { return _question.answers[index]; }
    CharacterNotification GetNotification() const override { return ToLine(_question); }
    Outcome SelectVariant(int index) override;

private:
    std::shared_ptr<EventResultCatcher> _catcher;
    std::shared_ptr<InfoLibrary<EventInfo>> _events;
    std::shared_ptr<ISuperEventActivator> _activator;
    SuperEventInfo _question;
};

} // namespace Zel::UI
