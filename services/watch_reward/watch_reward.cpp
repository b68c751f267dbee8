/*
 * Turns a gift from an IWatchRewardManager into a dialog and registers the parts that do so. The
 * stage and the observer both pass the result of TakeReward to a dialog factory, where an inner
 * factory builds a bare dialog and a decorator fills it. The manager decorator credits the gift
 * inside TakeReward, so a gift is already credited when its dialog is built.
 */
#include "services/watch_reward/watch_reward.h"

#include "dialogs/character/speaking_character.h"
#include "dialogs/event_result/event_result_layer.h"
#include "scene/containers/nested_scene.h"

namespace Zel::UI {

WatchRewardManagerDecorator::WatchRewardManagerDecorator(std::shared_ptr<Logic::IParameterComponent> parameters,
                                                         std::shared_ptr<IWatchRewardManager> inner)
    : _parameters(std::move(parameters)), _inner(std::move(inner))
{
}

Logic::Parameter WatchRewardManagerDecorator::TakeReward()
{
    const Logic::Parameter reward = _inner->TakeReward();
    _parameters->Add(reward);
    return reward;
}

WatchRewardDialogFactoryDecorator::WatchRewardDialogFactoryDecorator(std::shared_ptr<IWatchRewardDialogFactory> inner)
    : _inner(std::move(inner))
{
}

Kovo::Dialog* WatchRewardDialogFactoryDecorator::Create(Logic::Parameter reward)
{
    Kovo::Dialog* dialog = _inner->Create(reward);
    SetDialogLine(dialog, {Character::Kesta, "Это вам подарок от всего класса. Между прочим, я пересчитала.", ""});
    SetDialogResult(dialog, {{reward}, {}, ""});
    return dialog;
}

WatchRewardStage::WatchRewardStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                   std::shared_ptr<IWatchRewardDialogFactory> dialogs,
                                   std::shared_ptr<IWatchRewardManager> manager)
    : DialogGameStage(std::move(dialogManager)), _dialogs(std::move(dialogs)), _manager(std::move(manager))
{
}

WatchRewardObserver::WatchRewardObserver(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                         std::shared_ptr<IWatchRewardManager> manager,
                                         std::shared_ptr<IWatchRewardDialogFactory> dialogs,
                                         std::shared_ptr<GameController> controller)
    : _dialogManager(std::move(dialogManager)),
      _manager(std::move(manager), this),
      _dialogs(std::move(dialogs)),
      _controller(std::move(controller))
{
}

void WatchRewardObserver::OnReward()
{
    // While the controller is unavailable TakeReward is not called, so the gift stays with the
    // manager until WatchRewardStage finds it through HasReward.
    if (Kovo::Dialog* dialog = _controller->IsAvailable() ? _dialogs->Create(_manager->TakeReward()) : nullptr) {
        // Subscribing before Show lets OnDone be heard however soon the dialog finishes; the
        // controller learns from it that the state has changed.
        _dialogSubscription = dialog->Subscribe(this);
        _dialogManager->Show(dialog);
    }
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// Builds the dialog with nothing in it yet.
class WatchRewardDialogFactory final : public UI::IWatchRewardDialogFactory {
public:
    explicit WatchRewardDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Kovo::Dialog* Create(Logic::Parameter) override
    {
        return BuildDialog(_container, "PetsDialog/Notification.csb", &CharacterNotificationDialogComposer::Compose);
    }

private:
    // Weak because the container keeps this factory as a single instance: a strong pointer back
    // would be a cycle, and neither would be freed.
    std::weak_ptr<Container> _container;
};

} // namespace

void WatchRewardComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UI::DummyWatchRewardManager>().as<UI::IWatchRewardManager>().singleInstance();
    builder.registerType<WatchRewardDialogFactory>().singleInstance();
    // The override hands the decorator the concrete factory as its inner one. Without it the
    // constructor would ask for IWatchRewardDialogFactory, whose last registration is this
    // decorator itself, and the container would stop the program with a dependency cycle.
    builder.registerType<UI::WatchRewardDialogFactoryDecorator>()
        .as<UI::IWatchRewardDialogFactory>()
        .with<UI::IWatchRewardDialogFactory, WatchRewardDialogFactory>()
        .singleInstance();
}

} // namespace Zel::Composition
