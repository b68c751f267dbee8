/*
 * Recomputes the counters of one item list on construction and on every state change, then
 * announces them once through the center.
 */
#include "model/notifications/items_notificator.h"

namespace Zel::Logic {

ItemsNotificator::ItemsNotificator(Notification& node, std::vector<const Item*> items,
                                   std::shared_ptr<ItemsChecker> checker,
                                   const std::shared_ptr<GameDispatcher>& dispatcher,
                                   std::shared_ptr<NotificationCenter> center)
    : _center(std::move(center)),
      _items(std::move(items)),
      _checker(std::move(checker)),
      _node(node),
      _subscription(dispatcher->Subscribe(this))
{
    UpdateNotification();
}

void ItemsNotificator::UpdateNotification()
{
    for (const Item* item : _items) {
        const bool isNew = !_checker->IsChecked(item->name) && item->IsAvailable();
        // Writes the 0 as well, so a counter drops back once its item has been seen or is no
        // longer available.
        _node[item->name].SetCount(isNew ? 1 : 0);
    }
    _center->StateChanged();
}

} // namespace Zel::Logic
