#pragma once

#include "flow/stages/game_stage.h"
#include "model/events/super_event_manager.h"
#include "support/container.h"

#include <memory>
#include <string>

namespace Zel::UI {

// Makes the dialog of the question that is waiting in the game.
class IEventNotificationFactory {
public:
    virtual ~IEventNotificationFactory() = default;
    virtual Kovo::Dialog* Create(const std::string& superEventName) = 0;
};

// Puts the waiting question to the player.
class EventGameStage final : public DialogGameStage {
public:
    EventGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                   std::shared_ptr<Logic::ISuperEventManager> questions,
                   std::shared_ptr<IEventNotificationFactory> factory);

    bool WillOpen() override { return _questions->GetCurrentEvent() != nullptr; }

private:
    Kovo::Dialog* Create() override { return _factory->Create(_questions->GetCurrentEvent()->name); }

    std::shared_ptr<Logic::ISuperEventManager> _questions;
    std::shared_ptr<IEventNotificationFactory> _factory;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the factory of the question dialog.
struct EventsNotificationComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
