#pragma once

#include "model/game/game_dispatcher.h"
#include "model/game/item.h"
#include "model/notifications/notification_center.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Zel::Logic {

// Remembers which items the player has seen.
class ItemsChecker {
public:
    explicit ItemsChecker(const std::vector<std::string>& names) : _names(names.begin(), names.end()) {}

    bool IsChecked(const std::string& name) const { return _names.contains(name); }
    void Check(const std::string& name) { _names.insert(name); }
    // In ascending order.
    std::vector<std::string> GetAllCheckedItems() const { return {_names.begin(), _names.end()}; }

private:
    std::set<std::string> _names;
};

// Counts, under the node of one item list, each item that is available and has not been seen.
class ItemsNotificator final : public IGameHandler {
public:
    ItemsNotificator(Notification& node, std::vector<const Item*> items, std::shared_ptr<ItemsChecker> checker,
                     const std::shared_ptr<GameDispatcher>& dispatcher, std::shared_ptr<NotificationCenter> center);

    void OnStateChanged() override { UpdateNotification(); }
    void UpdateNotification();

private:
    std::shared_ptr<NotificationCenter> _center;
    std::vector<const Item*> _items;
    std::shared_ptr<ItemsChecker> _checker;
    Notification& _node;
    Subscription _subscription;
};

} // namespace Zel::Logic
