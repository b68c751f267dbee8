#pragma once

#include "data/info/item_info.h"
#include "model/game/game_dispatcher.h"
#include "model/notifications/notification_center.h"
#include "screens/indicators/indicator_factory.h"
#include "screens/lists/item_node.h"
#include "screens/lists/item_state_tracker.h"

namespace Zel::UI {

// Makes the entry of an item. Null when its scene cannot be loaded.
class IItemNodeFactory {
public:
    virtual ~IItemNodeFactory() = default;
    virtual ListItem* Create(const SingleItem& item) = 0;
    virtual ListItem* Create(const LongItem& item) = 0;
};

// Loads the empty entry of a state.
class IItemNodePerStateFactory {
public:
    virtual ~IItemNodePerStateFactory() = default;
    virtual ItemNode* Create(ItemState state) = 0;
};

// Fills the entry of the item's state with its texts, its cost and what it brings. A locked entry tells nothing.
class ItemNodeFactory final : public IItemNodeFactory {
public:
    ItemNodeFactory(std::shared_ptr<IItemNodePerStateFactory> scenes, std::shared_ptr<ItemIndicatorFactory> indicators,
                    std::shared_ptr<InfoLibrary<ItemInfo>> infos);

    ListItem* Create(const SingleItem& item) override;
    ListItem* Create(const LongItem& item) override;

private:
    void ShowHeading(ItemNode& node, const BaseItem& item) const;
    void ShowCost(ItemNode& node, const BaseItem& item) const;
    void ShowUpkeep(ItemNode& node, const LongItem& item) const;

    std::shared_ptr<IItemNodePerStateFactory> _scenes;
    std::shared_ptr<ItemIndicatorFactory> _indicators;
    std::shared_ptr<InfoLibrary<ItemInfo>> _infos;
};

// Binds the "Badge" of an available entry to its item's notification, a child of the list's.
class ItemNodeFactoryNotificationDecorator final : public IItemNodeFactory {
public:
    ItemNodeFactoryNotificationDecorator(Logic::Notification& notification, std::shared_ptr<IItemNodeFactory> inner);

    ListItem* Create(const SingleItem& item) override { return BindBadge(_inner->Create(item), item); }
    ListItem* Create(const LongItem& item) override { return BindBadge(_inner->Create(item), item); }

private:
    ListItem* BindBadge(ListItem* entry, const BaseItem& item);

    Logic::Notification& _notification;
    std::shared_ptr<IItemNodeFactory> _inner;
};

// Makes entries that follow the game: each is built anew whenever its item's state changes.
class ItemNodeFactoryProxy final : public IItemNodeFactory {
public:
    ItemNodeFactoryProxy(std::shared_ptr<Logic::GameDispatcher> dispatcher, std::shared_ptr<ItemStateTracker> tracker,
                         std::shared_ptr<IItemNodeFactory> inner);

    ListItem* Create(const SingleItem& item) override;
    ListItem* Create(const LongItem& item) override;

private:
    std::shared_ptr<Logic::GameDispatcher> _dispatcher;
    std::shared_ptr<ItemStateTracker> _tracker;
    std::shared_ptr<IItemNodeFactory> _inner;
};

} // namespace Zel::UI

namespace Zel::Composition {

std::shared_ptr<UI::IItemNodePerStateFactory> MakeItemNodePerStateFactory(Container& context);

} // namespace Zel::Composition
