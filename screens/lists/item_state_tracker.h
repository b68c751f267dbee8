#pragma once

#include "data/info/item_cache.h"
#include "model/cache.h"
#include "model/game/item.h"
#include "screens/lists/item_locker.h"

namespace Zel::UI {

// Tells in which state an item's entry is to be shown now.
class ItemStateTracker {
public:
    ItemStateTracker(std::shared_ptr<Logic::IBusinessManager> businesses,
                     std::shared_ptr<Logic::Cache<Logic::Item>> items, std::shared_ptr<IItemLocker> locker);

    // What the hero owns is Activated, whatever the locker says.
    ItemState GetState(const LongItem& item) const;
    ItemState GetState(const SingleItem& item) const { return GetState(item.name); }
    // An unknown item is Locked.
    ItemState GetState(const std::string& itemName) const;

private:
    std::shared_ptr<Logic::IBusinessManager> _businesses;
    std::shared_ptr<Logic::Cache<Logic::Item>> _items;
    std::shared_ptr<IItemLocker> _locker;
};

} // namespace Zel::UI
