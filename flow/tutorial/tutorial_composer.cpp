/*
 * Wires the tutorial into the container: dialog factories, the activator and navigator its stages
 * use, the launcher with its decorators, and the manager that holds the lessons. Most of it is
 * registered as single instances and built on demand, so registration order matters less than
 * which interface each type is registered under. At run time the factories turn names and paths
 * into live nodes of the scene just before a dialog is built.
 */
#include "flow/tutorial/tutorial_composer.h"

#include "flow/tutorial/tutorial_content.h"
#include "flow/tutorial/tutorial_dialogs.h"
#include "flow/tutorial/tutorial_manager.h"
#include "scene/containers/nested_scene.h"
#include "scene/containers/node_context.h"
#include "screens/bubbles/rich_text.h"
#include "screens/sections/sections_layer_composer.h"

namespace Zel::Composition {

namespace {

// Finds the nodes that the guide's lines name, and builds his dialog.
class MessageDialogFactory final : public UI::IMessageDialogFactory {
public:
    // Only the root node is kept, and weakly; the scene representation itself is not held.
    MessageDialogFactory(std::weak_ptr<Container> container, std::shared_ptr<NodeRepresentation> scene)
        : _container(std::move(container)), _root(scene->root)
    {
    }

    Kovo::Dialog* Create(const UI::MessageDialogSteps& steps) override
    {
        const auto notification = std::make_shared<UI::TutorialNotification>();
        for (const UI::MessageDialogStep& step : steps) {
            notification->steps.push_back({step.text, step.sound, FindNodes(step.highlights)});
        }
        return BuildDialog(_container, "Tutorial/NotificationDialog.csb", [&](ContainerBuilder& builder) {
            CharacterNodeFactoryComposer::Compose(builder);
            // Registered for this one dialog, whose constructor takes the notification from the
            // container.
            builder.registerInstance(notification);
        });
    }

private:
    UI::HighlightLayer::Nodes FindNodes(const std::vector<UI::MessageDialogStep::Path>& paths) const
    {
        UI::HighlightLayer::Nodes nodes;
        for (const auto& path : paths) {
            Engine::Node* node = _root;
            // Each name is looked up at any depth below the node found before it: {"TopBar",
            // "ParameterBar1"} finds TopBar under the root, then ParameterBar1 under TopBar.
            for (const std::string& name : path) {
                node = Kovo::GetChildByNameRecursive(node, name);
            }
            // A null result is stored as well; HighlightLayer passes over it when drawing.
            nodes.emplace_back(node);
        }
        return nodes;
    }

    // Weak, because the container keeps this factory as a single instance, and a strong pointer
    // back would keep both alive for good.
    std::weak_ptr<Container> _container;
    Engine::WeakRef<Engine::Node> _root;
};

// Finds the control that a path names, and builds the dialog that points at it.
class ControlDialogFactory final : public UI::IControlDialogFactory {
public:
    ControlDialogFactory(std::weak_ptr<Container> container, std::shared_ptr<UI::SectionsItemsResolver> resolver)
        : _container(std::move(container)), _resolver(std::move(resolver))
    {
    }

    Kovo::Dialog* Create(UI::SectionsItemsPath path) override
    {
        // The path is resolved at each call, so the dialog points at the control that is there
        // now, not at one from when the lessons were made.
        const auto info = std::make_shared<UI::TutorialControlInfo>(path.Get(*_resolver));
        // Without a control there is nothing to point at, so the caller gets null instead of a
        // dialog and has to allow for it.
        if (!info->control) {
            return nullptr;
        }
        return BuildDialog(_container, "Tutorial/ControlDialog.csb",
                           [&](ContainerBuilder& builder) { builder.registerInstance(info); });
    }

private:
    std::weak_ptr<Container> _container;
    std::shared_ptr<UI::SectionsItemsResolver> _resolver;
};

// Makes the tutorial's turns. The game controller is built on the tutorial, so it can only be asked for at each call.
class ItemActivator final : public UI::IItemActivator {
public:
    explicit ItemActivator(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    // The item's name is not looked at: the answer is whether the controller can take a turn at
    // all. Once the container is gone, the answer is false.
    bool IsAvailable(const std::string&) const override
    {
        const auto container = _container.lock();
        return container && container->resolve<UI::GameController>()->IsAvailable();
    }

    bool Activate(const std::string& itemName) override
    {
        // The locked pointer keeps the container alive for the length of the turn; if it is
        // already gone, no turn is made and the result is false.
        const auto container = _container.lock();
        return container && container->resolve<UI::GameController>()->MakeTurn(itemName);
    }

private:
    std::weak_ptr<Container> _container;
};

std::shared_ptr<UI::RichTextFormatter> MakeFormatter(Container&)
{
    // The letters are the ones that the guide's lines write after a percent sign, so %P belongs to
    // ponty.png. A new picture needs a letter of its own here.
    return std::make_shared<UI::RichTextFormatter>(std::vector<UI::RichTextSymbol>{
        {"love2.png", u'L'}, {"ball2.png", u'S'}, {"gun2.png", u'A'}, {"ponty.png", u'P'}});
}

// Shorter than the player's chain: the tutorial's turns pass no lock and cost no energy.
std::shared_ptr<UI::IItemActivator> MakeActivator(Container& context)
{
    return std::make_shared<UI::SoundItemActivatorDecorator>(
        context.resolve<Logic::Randomizer>(), context.resolve<ItemActivator>(), context.resolve<UI::SoundManager>(),
        context.resolve<UI::InfoLibrary<UI::ItemInfo>>());
}

std::shared_ptr<UI::ISectionsNavigator> MakeNavigator(Container& context)
{
    // Wraps the navigator that the container already has, so the tutorial moves the same sections
    // as the player does.
    return std::make_shared<UI::SectionsNavigatorResetDecorator>(context.resolve<UI::ISectionsNavigator>(),
                                                                 ResolveMainLayer(context));
}

void ComposeStages(ContainerBuilder& builder)
{
    builder.registerType<MessageDialogFactory>().as<UI::IMessageDialogFactory>().singleInstance();
    builder.registerType<ControlDialogFactory>().as<UI::IControlDialogFactory>().singleInstance();
    // The activator and the navigator are supplied to this factory alone; other users of those
    // interfaces keep what is registered for them.
    builder.registerType<UI::TutorialStageFactory>()
        .as<UI::ITutorialStageFactory>()
        .with<UI::IItemActivator>(&MakeActivator)
        .with<UI::ISectionsNavigator>(&MakeNavigator)
        .singleInstance();
}

void ComposeLauncher(ContainerBuilder& builder)
{
    // Registered under its own type only. The interface belongs to the outermost decorator, so a
    // caller's request passes through analytics, then the block, then this launcher.
    builder.registerType<UI::TutorialSequenceLauncher>().singleInstance();
    builder
        .registerInstanceFactory([](Container& context) {
            // Built by hand because it takes the scene's root node, which is a member of
            // NodeRepresentation and not a registration of its own.
            return std::make_shared<UI::TutorialSequenceLauncherBlockDecorator>(
                context.resolve<UI::TutorialSequenceLauncher>(), context.resolve<NodeRepresentation>()->root);
        })
        .singleInstance();
    // This type both implements the launcher interface and needs one. Binding the inner one to the
    // block decorator by name keeps the container from handing it itself.
    builder.registerType<UI::TutorialSequenceLauncherAnalyticsDecorator>()
        .as<UI::ITutorialSequenceLauncher>()
        .with<UI::ITutorialSequenceLauncher, UI::TutorialSequenceLauncherBlockDecorator>()
        .singleInstance();
}

} // namespace

void TutorialComposer::Compose(ContainerBuilder& builder, std::vector<std::string> finishedNames)
{
    builder.registerInstanceFactory(&MakeFormatter).singleInstance();
    builder.registerType<Logic::TutorialConditionsFactory>().singleInstance();
    ComposeStages(builder);
    ComposeLauncher(builder);
    // Runs when the manager is first resolved, after Compose has returned, which is why the
    // finished names are captured by value.
    builder
        .registerInstanceFactory([finishedNames = std::move(finishedNames)](Container& context) {
            auto sequences = UI::MakeTutorialSequences(*context.resolve<UI::ITutorialStageFactory>(),
                                                       *context.resolve<Logic::TutorialConditionsFactory>());
            return std::make_shared<UI::TutorialManager>(context.resolve<UI::ITutorialSequenceLauncher>(),
                                                         std::move(sequences), finishedNames);
        })
        .singleInstance();
}

} // namespace Zel::Composition
