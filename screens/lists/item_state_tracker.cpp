#include "screens/lists/item_state_tracker.h"

namespace Zel::UI {

ItemStateTracker::ItemStateTracker(std::shared_ptr<Logic::IBusinessManager> businesses,
                                   std::shared_ptr<Logic::Cache<Logic::Item>> items,
                                   std::shared_ptr<IItemLocker> locker)
    : _businesses(std::move(businesses)), _items(std::move(items)), _locker(std::move(locker))
{
}

ItemState ItemStateTracker::GetState(const LongItem& item) const
{
    return _businesses->HasEqualOrGreater(item.business) ? ItemState::Activated : GetState(item.name);
}

ItemState ItemStateTracker::GetState(const std::string& itemName) const
{
    const Logic::Item* item = _items->Find(itemName);
    if (!item || _locker->IsLocked(itemName)) {
        return ItemState::Locked;
    }
    return item->IsAvailable() ? ItemState::Available : ItemState::Unavailable;
}

} // namespace Zel::UI
