#pragma once

#include "data/info/item_info.h"
#include "flow/controller/game_controller.h"
#include "model/cache.h"
#include "model/game/item.h"
#include "model/random/randomizer.h"
#include "scene/dialog/dialog_manager.h"
#include "services/sound/sound_manager.h"

namespace Zel::UI {

// A link of the chain that leads from a tap on an item to a turn. It refuses, or asks the link inside it.
class IItemActivator {
public:
    virtual ~IItemActivator() = default;
    // Whether Activate would make a turn now.
    virtual bool IsAvailable(const std::string& itemName) const = 0;
    // True when a turn was made.
    virtual bool Activate(const std::string& itemName) = 0;
};

// The innermost link, which makes the turn.
class ItemActivator final : public IItemActivator {
public:
    explicit ItemActivator(std::shared_ptr<GameController> controller) : _controller(std::move(controller)) {}

    bool IsAvailable(const std::string&) const override { return _controller->IsAvailable(); }
    bool Activate(const std::string& itemName) override { return _controller->MakeTurn(itemName); }

private:
    std::shared_ptr<GameController> _controller;
};

// Plays one of an item's sounds after its turn; of several turns in a row with one item, only after the first.
class SoundItemActivatorDecorator final : public IItemActivator {
public:
    SoundItemActivatorDecorator(std::shared_ptr<Logic::Randomizer> randomizer, std::shared_ptr<IItemActivator> inner,
                                std::shared_ptr<SoundManager> sounds, std::shared_ptr<InfoLibrary<ItemInfo>> infos);

    bool IsAvailable(const std::string& itemName) const override { return _inner->IsAvailable(itemName); }
    bool Activate(const std::string& itemName) override;

private:
    void Play(const std::string& itemName);

    std::shared_ptr<Logic::Randomizer> _randomizer;
    std::shared_ptr<IItemActivator> _inner;
    std::shared_ptr<SoundManager> _sounds;
    std::shared_ptr<InfoLibrary<ItemInfo>> _infos;
    std::string _lastItem;
};

// Makes the dialog that tells what the hero still lacks for an item.
class IUnlockDialogFactory {
public:
    virtual ~IUnlockDialogFactory() = default;
    virtual Kovo::Dialog* Create(const std::string& itemName) = 0;
};

// Refuses an item whose condition fails, and shows what it requires instead. An unknown item is only refused.
class LockedItemActivator final : public IItemActivator, public Kovo::IDialogHandler {
public:
    LockedItemActivator(std::shared_ptr<Kovo::DialogManager> dialogManager,
                        std::shared_ptr<Logic::Cache<Logic::Item>> items, std::shared_ptr<IUnlockDialogFactory> dialogs,
                        std::shared_ptr<IItemActivator> inner);

    bool IsAvailable(const std::string& itemName) const override;
    bool Activate(const std::string& itemName) override;
    void OnDone(Kovo::Dialog*) override { _isDialogShown = false; }

private:
    void ShowRequirements(const std::string& itemName);

    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    std::shared_ptr<Logic::Cache<Logic::Item>> _items;
    std::shared_ptr<IUnlockDialogFactory> _dialogs;
    std::shared_ptr<IItemActivator> _inner;
    Logic::Subscription _subscription;
    bool _isDialogShown = false;
};

} // namespace Zel::UI
