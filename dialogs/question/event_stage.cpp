/*
 * Opens the waiting question as a dialog and chooses the scenes that appear in it. The event
 * factory builds the dialog in a nested container and registers there the catcher, the layer
 * factory, the delegate and the activator, so each question gets fresh ones. The layer factory
 * then serves the dialog twice, first with the answer buttons and later with the result panel. A
 * negative result that the settings call revertable gets a panel with a container of its own,
 * where a video can undo it.
 */
#include "dialogs/question/event_stage.h"

#include "data/settings/game_settings.h"
#include "dialogs/event_result/cancel_event_performer.h"
#include "dialogs/question/event_delegate.h"
#include "scene/containers/nested_scene.h"

namespace Zel::UI {

EventGameStage::EventGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                               std::shared_ptr<Logic::ISuperEventManager> questions,
                               std::shared_ptr<IEventNotificationFactory> factory)
    : DialogGameStage(std::move(dialogManager)), _questions(std::move(questions)), _factory(std::move(factory))
{
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// Chooses the scenes of the answers and of the result.
class ResponceNotificationButtonsLayerFactory final : public UI::IResponceNotificationButtonsLayerFactory {
public:
    ResponceNotificationButtonsLayerFactory(std::shared_ptr<GameSettings> settings,
                                            std::shared_ptr<Kovo::INodeFactory> nodeFactory,
                                            std::weak_ptr<Container> container)
        : _settings(std::move(settings)), _nodeFactory(std::move(nodeFactory)), _container(std::move(container))
    {
    }

    // Sound tables give two or three answers. With fewer, one button still leads on; further ones are left out.
    UI::VariantButtonsLayer* Create(int count) override
    {
        // A count of 0 or 1 takes the scene with one button, 2 the scene with two, and 3 or 5
        // alike the scene with three.
        const char* scene = count < 2    ? "Notifications/Buttons1Layer.csb"
                            : count == 2 ? "Notifications/Buttons2Layer.csb"
                                         : "Notifications/Buttons3Layer.csb";
        return _nodeFactory->CreateAs<UI::VariantButtonsLayer>(scene);
    }

    UI::EventResultLayer* Create(const UI::EventResult& result) override
    {
        // Both tests must hold for the video panel. A result that is not negative, or one the
        // settings do not call revertable, gets the plain panel.
        auto* panel = result.IsNegative() && _settings->IsRevertable(result.name)
                          ? CreateRevertable(result)
                          : _nodeFactory->CreateAs<UI::EventResultLayer>("Notifications/ResultLayer.csb");
        // Either way of making the panel can end in null. It is passed on as it is, and the dialog
        // then closes instead of showing a result.
        if (panel) {
            panel->Set(result);
        }
        return panel;
    }

private:
    // The panel whose video undoes the result.
    UI::EventResultLayer* CreateRevertable(const UI::EventResult& result) const
    {
        // The outer lambda can refer to the result, as it is meant for this call alone. The inner
        // one is stored in the container and may run later, so it keeps a copy.
        const auto compose = [&result](ContainerBuilder& builder) {
            builder
                .registerInstanceFactory([result](Container& context) {
                    return std::make_shared<UI::VideoItemCancelEventPerformer>(context.resolve<UI::EventReverter>(),
                                                                               result, context.resolve<UI::IVideo>(),
                                                                               context.resolve<Kovo::Scheduler>());
                })
                .singleInstance();
            // Whoever asks for IVideoItemPerformer gets the decorator. Its inner performer is
            // bound to the cancelling one by concrete type, so that the decorator is not handed
            // itself.
            builder.registerType<UI::VideoItemPerformerDialogDecorator>()
                .as<UI::IVideoItemPerformer>()
                .with<UI::IVideoItemPerformer, UI::VideoItemCancelEventPerformer>()
                .singleInstance();
        };
        // The cast gives null when the scene's root is not an EventResultLayer.
        return dynamic_cast<UI::EventResultLayer*>(
            BuildPage(_container, "Notifications/VideoResultLayer.csb", std::nullopt, compose));
    }

    std::shared_ptr<GameSettings> _settings;
    std::shared_ptr<Kovo::INodeFactory> _nodeFactory;
    // Parent for the result panel's container, held weakly so that this factory does not keep its
    // owner alive.
    std::weak_ptr<Container> _container;
};

// Builds the question dialog in a container of its own, whose delegate finds the question in the game.
class EventNotificationFactory final : public UI::IEventNotificationFactory {
public:
    explicit EventNotificationFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    // The name is not used: the delegate looks the question up through the activator when it is
    // constructed. The question must therefore still be the current event while the dialog is
    // being built.
    Kovo::Dialog* Create(const std::string&) override
    {
        return BuildDialog(_container, "Notifications/Layer.csb", [](ContainerBuilder& builder) {
            CharacterNotificationDialogComposer::Compose(builder);
            // An event only queues the loss of a business; this view already counts it as gone.
            builder.registerType<UI::EventResultCatcher>()
                .with<Logic::IBusinessManager, Logic::BusinessManagerLossEventsDecorator>()
                .singleInstance();
            builder.registerType<ResponceNotificationButtonsLayerFactory>()
                .as<UI::IResponceNotificationButtonsLayerFactory>()
                .singleInstance();
            builder.registerType<UI::ResponceNotificationLayerEventDelegate>()
                .as<UI::IResponceNotificationLayerDelegate>()
                .singleInstance();
            builder.registerType<UI::SuperEventActivator>().as<UI::ISuperEventActivator>().singleInstance();
        });
    }

private:
    std::weak_ptr<Container> _container;
};

} // namespace

void EventsNotificationComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<EventNotificationFactory>().as<UI::IEventNotificationFactory>().singleInstance();
}

} // namespace Zel::Composition
