/*
 * Performs the pet event that is due and shows its line and its effect in a dialog. The stage
 * records the result around the performing of the event, then hands the name and the result to the
 * factory. That factory is a decorator: the inner one builds the bare dialog from a scene, and the
 * outer one looks the event up and fills the dialog in.
 */
#include "dialogs/pets/pets_dialog.h"

#include "dialogs/event_result/event_result_layer.h"
#include "scene/containers/nested_scene.h"

namespace Zel::UI {

PetsNotificationDialogFactory::PetsNotificationDialogFactory(std::shared_ptr<IPetsNotificationDialogFactory> inner,
                                                             std::shared_ptr<InfoLibrary<EventInfo>> events)
    : _inner(std::move(inner)), _events(std::move(events))
{
}

Kovo::Dialog* PetsNotificationDialogFactory::Create(const std::string& eventName, const EventResult& result)
{
    Kovo::Dialog* dialog = _inner->Create(eventName, result);
    SetDialogLine(dialog, GetNotification(eventName));
    SetDialogResult(dialog, result);
    return dialog;
}

PetsGameStage::PetsGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                             std::shared_ptr<Logic::PetsManager> pets,
                             std::shared_ptr<IPetsNotificationDialogFactory> factory,
                             std::shared_ptr<EventResultCatcher> catcher)
    : DialogGameStage(std::move(dialogManager)),
      _factory(std::move(factory)),
      _catcher(std::move(catcher)),
      _pets(std::move(pets))
{
}

// Making the dialog also changes the game, as Perform carries the event out. Prepare has to come
// before it and Catch after it, so that the result covers what happened in between.
Kovo::Dialog* PetsGameStage::Create()
{
    EventResult result = _catcher->Prepare();
    const std::string eventName = _pets->Perform();
    _catcher->Catch(eventName, result);
    return _factory->Create(eventName, result);
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// Builds the pet dialog, still empty, in a container of its own.
class PetsNotificationDialogFactory final : public UI::IPetsNotificationDialogFactory {
public:
    explicit PetsNotificationDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    // Both arguments go unused here; the decorator applies them to the finished dialog.
    Kovo::Dialog* Create(const std::string&, const UI::EventResult&) override
    {
        return BuildDialog(_container, "PetsDialog/Notification.csb", &CharacterNotificationDialogComposer::Compose);
    }

private:
    std::weak_ptr<Container> _container;
};

} // namespace

void PetsNotificationDialogComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<PetsNotificationDialogFactory>().singleInstance();
    // Two classes share this name. The one from UI answers for the interface, and its inner
    // factory is bound to the local class by concrete type, as otherwise the decorator would be
    // given itself.
    builder.registerType<UI::PetsNotificationDialogFactory>()
        .as<UI::IPetsNotificationDialogFactory>()
        .with<UI::IPetsNotificationDialogFactory, PetsNotificationDialogFactory>()
        .singleInstance();
}

} // namespace Zel::Composition
