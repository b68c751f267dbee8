#include "flow/tutorial/tutorial_stages.h"

namespace Zel::UI {

namespace {

// Lets a lesson put up a dialog only while no pipeline runs. The dialog manager shows a dialog by closing all the
// others, so a lesson's line and the dialogs that a turn opens would otherwise close each other unread. The tutorial's
// own chain is available exactly when the game controller is.
class DialogGate {
public:
    DialogGate(std::shared_ptr<Kovo::DialogManager> dialogManager, std::shared_ptr<IItemActivator> activator)
        : _dialogManager(std::move(dialogManager)), _activator(std::move(activator))
    {
    }

    bool IsOpen() const { return _activator->IsAvailable({}); }
    void Show(Kovo::Dialog* dialog) const { _dialogManager->Show(dialog); }

private:
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    std::shared_ptr<IItemActivator> _activator;
};

// Shows the dialog that a factory builds for some content as soon as the gate lets it, and is done once the player has
// closed it. A dialog that goes without the player, because another took its place, is shown again when the way is
// clear. Without a dialog the step is skipped.
template <class Factory, class Content>
class DialogTutorialStage final : public ITutorialStage, public Kovo::IDialogHandler {
public:
    DialogTutorialStage(DialogGate gate, std::shared_ptr<Factory> factory, Content content)
        : _gate(std::move(gate)), _factory(std::move(factory)), _content(std::move(content))
    {
    }

    // The first look is on the next frame: the start pipeline starts lessons while the controller is being built.
    void Perform() override { _isWaiting = true; }

    void Update() override
    {
        if (_isWaiting && _gate.IsOpen()) {
            _isWaiting = false;
            Show();
        }
    }

    void OnMessage(Kovo::Dialog*, const std::string& message) override
    {
        _isClosedByPlayer = _isClosedByPlayer || message == Kovo::Dialog::kCloseMessage;
    }

    void OnDone(Kovo::Dialog*) override
    {
        if (_isClosedByPlayer) {
            Done();
        } else {
            _isWaiting = true;
        }
    }

private:
    void Show()
    {
        Kovo::Dialog* dialog = _factory->Create(_content);
        if (!dialog) {
            Done();
            return;
        }
        _isClosedByPlayer = false;
        _subscription = dialog->Subscribe(this);
        _gate.Show(dialog);
    }

    DialogGate _gate;
    std::shared_ptr<Factory> _factory;
    Content _content;
    Logic::Subscription _subscription;
    bool _isWaiting = false;
    bool _isClosedByPlayer = false;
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

// Plays a turn. While the game controller refuses it because a pipeline still runs, it tries again on every frame; a
// controller at rest that refuses does not know the item, and waiting would not help.
class ItemTutorialStage final : public ITutorialStage {
public:
    ItemTutorialStage(std::shared_ptr<IItemActivator> activator, std::string itemName)
        : _activator(std::move(activator)), _itemName(std::move(itemName))
    {
    }

    void Perform() override { Update(); }

    void Update() override
    {
        if (_activator->Activate(_itemName) || _activator->IsAvailable(_itemName)) {
            Done();
        }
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
    return std::make_unique<MessageTutorialStage>(DialogGate(_dialogManager, _activator), _messageDialogs, steps);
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
    return std::make_unique<ControlTutorialStage>(DialogGate(_dialogManager, _activator), _controlDialogs, path);
}

} // namespace Zel::UI
