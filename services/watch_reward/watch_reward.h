#pragma once

#include "flow/controller/game_controller.h"
#include "model/parameters/parameter_component.h"
#include "support/container.h"
#include "support/handler_registration.h"

namespace Zel::UI {

// Hears that a gift has arrived.
class IWatchRewardHandler {
public:
    virtual ~IWatchRewardHandler() = default;
    virtual void OnReward() = 0;
};

// A source of gifts from outside the game.
class IWatchRewardManager {
public:
    virtual ~IWatchRewardManager() = default;
    virtual bool HasReward() const = 0;
    virtual Logic::Parameter TakeReward() = 0;
    virtual void AddHandler(IWatchRewardHandler* handler) = 0;
    virtual void RemoveHandler(IWatchRewardHandler* handler) = 0;
};

// The source of a platform that has no gifts.
class DummyWatchRewardManager final : public IWatchRewardManager {
public:
    bool HasReward() const override { return false; }
    Logic::Parameter TakeReward() override { return {}; }
    void AddHandler(IWatchRewardHandler*) override {}
    void RemoveHandler(IWatchRewardHandler*) override {}
};

// Credits a gift to the hero as it is taken. To be composed around a real source, once there is one.
class WatchRewardManagerDecorator final : public IWatchRewardManager {
public:
    WatchRewardManagerDecorator(std::shared_ptr<Logic::IParameterComponent> parameters,
                                std::shared_ptr<IWatchRewardManager> inner);

    bool HasReward() const override { return _inner->HasReward(); }
    Logic::Parameter TakeReward() override;
    void AddHandler(IWatchRewardHandler* handler) override { _inner->AddHandler(handler); }
    void RemoveHandler(IWatchRewardHandler* handler) override { _inner->RemoveHandler(handler); }

private:
    std::shared_ptr<Logic::IParameterComponent> _parameters;
    std::shared_ptr<IWatchRewardManager> _inner;
};

// Builds the dialog that presents a gift.
class IWatchRewardDialogFactory {
public:
    virtual ~IWatchRewardDialogFactory() = default;
    virtual Kovo::Dialog* Create(Logic::Parameter reward) = 0;
};

// Fills an empty dialog with Kesta's line and the gift.
class WatchRewardDialogFactoryDecorator final : public IWatchRewardDialogFactory {
public:
    explicit WatchRewardDialogFactoryDecorator(std::shared_ptr<IWatchRewardDialogFactory> inner);

    Kovo::Dialog* Create(Logic::Parameter reward) override;

private:
    std::shared_ptr<IWatchRewardDialogFactory> _inner;
};

// Presents a waiting gift between two turns.
class WatchRewardStage final : public DialogGameStage {
public:
    WatchRewardStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                     std::shared_ptr<IWatchRewardDialogFactory> dialogs, std::shared_ptr<IWatchRewardManager> manager);

    bool WillOpen() override { return _manager->HasReward(); }

private:
    Kovo::Dialog* Create() override { return _dialogs->Create(_manager->TakeReward()); }

    std::shared_ptr<IWatchRewardDialogFactory> _dialogs;
    std::shared_ptr<IWatchRewardManager> _manager;
};

// Presents a gift as it arrives, if the game is idle; otherwise the gift waits for the stage. Not composed while
// there is no real source.
class WatchRewardObserver final : public IWatchRewardHandler, public Kovo::IDialogHandler {
public:
    WatchRewardObserver(std::shared_ptr<Kovo::DialogManager> dialogManager,
                        std::shared_ptr<IWatchRewardManager> manager,
                        std::shared_ptr<IWatchRewardDialogFactory> dialogs, std::shared_ptr<GameController> controller);

    void OnReward() override;
    void OnDone(Kovo::Dialog*) override { _controller->StateChanged(); }

private:
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    HandlerRegistration<IWatchRewardManager, IWatchRewardHandler> _manager;
    std::shared_ptr<IWatchRewardDialogFactory> _dialogs;
    std::shared_ptr<GameController> _controller;
    Logic::Subscription _dialogSubscription;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the gift dialog, and a source that never has a gift.
struct WatchRewardComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
