#include "flow/tutorial/tutorial_stages.h"

namespace Zel::UI {

namespace {

// Shows the dialog that a factory builds for some content, and lasts until that dialog is done: also when another
// dialog has taken its place. Without a dialog the step is skipped.
template <class Factory, class Content>
class DialogTutorialStage final : public ITutorialStage, public Kovo::IDialogHandler {
public:
    DialogTutorialStage(std::shared_ptr<Kovo::DialogManager> dialogManager, std::shared_ptr<Factory> factory,
                        Content content)
        : _dialogManager(std::move(dialogManager)), _factory(std::move(factory)), _content(std::move(content))
    {
    }

    void Perform() override
    {
        if (Kovo::Dialog* dialog = _factory->Create(_content)) {
            _subscription = dialog->Subscribe(this);
            _dialogManager->Show(dialog);
        } else {
            Done();
        }
    }

    void OnDone(Kovo::Dialog*) override { Done(); }

private:
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    std::shared_ptr<Factory> _factory;
    Content _content;
    Logic::Subscription _subscription;
};

using MessageTutorialStage = DialogTutorialStage<IMessageDialogFactory, MessageDialogSteps>;
using ControlTutorialStage = DialogTutorialStage<IControlDialogFactory, SectionsItemsPath>;

// Opens a page, and lasts until it is at rest.
class NavigatorTutorialStage final : public ITutorialStage {
public:
    NavigatorTutorialStage(std::shared_ptr<ISectionsNavigator> navigator, NavigatorPath path)
        : _navigator(std::move(navigator)), _path(path)
    {
    }

    void Perform() override
    {
        _path.Open(*_navigator, [this](float) { Done(); });
    }

private:
    std::shared_ptr<ISectionsNavigator> _navigator;
    NavigatorPath _path;
};

// Plays a turn, and is done even when the turn is refused.
class ItemTutorialStage final : public ITutorialStage {
public:
    ItemTutorialStage(std::shared_ptr<IItemActivator> activator, std::string itemName)
        : _activator(std::move(activator)), _itemName(std::move(itemName))
    {
    }

    void Perform() override
    {
        _activator->Activate(_itemName);
        Done();
    }

private:
    std::shared_ptr<IItemActivator> _activator;
    std::string _itemName;
};

} // namespace

TutorialStageFactory::TutorialStageFactory(std::shared_ptr<IMessageDialogFactory> messageDialogs,
                                           std::shared_ptr<IControlDialogFactory> controlDialogs,
                                           std::shared_ptr<Kovo::DialogManager> dialogManager,
                                           std::shared_ptr<ISectionsNavigator> navigator,
                                           std::shared_ptr<IItemActivator> activator)
    : _messageDialogs(std::move(messageDialogs)),
      _controlDialogs(std::move(controlDialogs)),
      _dialogManager(std::move(dialogManager)),
      _navigator(std::move(navigator)),
      _activator(std::move(activator))
{
}

ITutorialStageFactory::Stage TutorialStageFactory::Create(const MessageDialogSteps& steps)
{
    return std::make_unique<MessageTutorialStage>(_dialogManager, _messageDialogs, steps);
}

ITutorialStageFactory::Stage TutorialStageFactory::Create(NavigatorPath path)
{
    return std::make_unique<NavigatorTutorialStage>(_navigator, path);
}

ITutorialStageFactory::Stage TutorialStageFactory::Create(const std::string& itemName)
{
    return std::make_unique<ItemTutorialStage>(_activator, itemName);
}

ITutorialStageFactory::Stage TutorialStageFactory::Create(SectionsItemsPath path)
{
    return std::make_unique<ControlTutorialStage>(_dialogManager, _controlDialogs, path);
}

} // namespace Zel::UI
