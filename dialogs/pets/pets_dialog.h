#pragma once

#include "data/info/event_info.h"
#include "dialogs/character/speaking_character.h"
#include "dialogs/event_result/event_result.h"
#include "flow/stages/game_stage.h"
#include "model/events/pets.h"

#include <memory>
#include <string>

namespace Zel::UI {

// Makes the dialog that tells what a pet has done.
class IPetsNotificationDialogFactory {
public:
    virtual ~IPetsNotificationDialogFactory() = default;
    virtual Kovo::Dialog* Create(const std::string& eventName, const EventResult& result) = 0;
};

// Gives the dialog the event's line and its result.
class PetsNotificationDialogFactory final : public IPetsNotificationDialogFactory {
public:
    PetsNotificationDialogFactory(std::shared_ptr<IPetsNotificationDialogFactory> inner,
                                  std::shared_ptr<InfoLibrary<EventInfo>> events);

    Kovo::Dialog* Create(const std::string& eventName, const EventResult& result) override;

private:
    CharacterNotification GetNotification(const std::string& eventName) const
    {
        return ToLine(_events->Find(eventName));
    }

    std::shared_ptr<IPetsNotificationDialogFactory> _inner;
    std::shared_ptr<InfoLibrary<EventInfo>> _events;
};

// Performs the pet event that is due, and shows it.
class PetsGameStage final : public DialogGameStage {
public:
    PetsGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager, std::shared_ptr<Logic::PetsManager> pets,
                  std::shared_ptr<IPetsNotificationDialogFactory> factory, std::shared_ptr<EventResultCatcher> catcher);

    bool WillOpen() override { return _pets->HasPetsEvent(); }

private:
    Kovo::Dialog* Create() override;

    std::shared_ptr<IPetsNotificationDialogFactory> _factory;
    std::shared_ptr<EventResultCatcher> _catcher;
    std::shared_ptr<Logic::PetsManager> _pets;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the factory of the pet dialog.
struct PetsNotificationDialogComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
