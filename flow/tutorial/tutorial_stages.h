#pragma once

#include "flow/tutorial/tutorial_paths.h"
#include "flow/tutorial/tutorial_sequence.h"
#include "scene/dialog/dialog_manager.h"
#include "screens/lists/item_activator.h"

namespace Zel::UI {

// One line of the guide, with the nodes of the main scene that are lit up while it is shown.
struct MessageDialogStep {
    // Each name is looked for below the node that the one before it found.
    using Path = std::vector<std::string>;

    std::string text;
    std::string sound{};
    std::vector<Path> highlights{};
};

using MessageDialogSteps = std::vector<MessageDialogStep>;

// Builds the dialog in which the guide speaks.
class IMessageDialogFactory {
public:
    virtual ~IMessageDialogFactory() = default;
    virtual Kovo::Dialog* Create(const MessageDialogSteps& steps) = 0;
};

// Builds the dialog that points at a control.
class IControlDialogFactory {
public:
    virtual ~IControlDialogFactory() = default;
    // Null when the path finds no control.
    virtual Kovo::Dialog* Create(SectionsItemsPath path) = 0;
};

// Makes the four kinds of step.
class ITutorialStageFactory {
public:
    using Stage = std::unique_ptr<ITutorialStage>;

    virtual ~ITutorialStageFactory() = default;
    // The guide speaks.
    virtual Stage Create(const MessageDialogSteps& steps) = 0;
    // A page opens.
    virtual Stage Create(NavigatorPath path) = 0;
    // A turn is played.
    virtual Stage Create(const std::string& itemName) = 0;
    // The player taps a control. The tap itself does nothing: the next step acts for it.
    virtual Stage Create(SectionsItemsPath path) = 0;
};

// Makes steps that act on the main scene.
class TutorialStageFactory final : public ITutorialStageFactory {
public:
    TutorialStageFactory(std::shared_ptr<IMessageDialogFactory> messageDialogs,
                         std::shared_ptr<IControlDialogFactory> controlDialogs,
                         std::shared_ptr<Kovo::DialogManager> dialogManager,
                         std::shared_ptr<ISectionsNavigator> navigator, std::shared_ptr<IItemActivator> activator);

    Stage Create(const MessageDialogSteps& steps) override;
    Stage Create(NavigatorPath path) override;
    Stage Create(const std::string& itemName) override;
    Stage Create(SectionsItemsPath path) override;

private:
    std::shared_ptr<IMessageDialogFactory> _messageDialogs;
    std::shared_ptr<IControlDialogFactory> _controlDialogs;
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    std::shared_ptr<ISectionsNavigator> _navigator;
    std::shared_ptr<IItemActivator> _activator;
};

} // namespace Zel::UI
