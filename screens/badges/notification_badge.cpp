/*
 * Ties a node's visibility to the total count of a notification. Choosing a notification and
 * hearing of a change both end in UpdateState, which reads the count afresh and hands the answer
 * to the virtual SetState, where the item badge adds its check.
 */
#include "screens/badges/notification_badge.h"

namespace Zel::UI {

// The center must be set before the subscription, whose initializer in the class calls it; the
// order of declaration sees to that.
NotificationBadge::NotificationBadge(std::shared_ptr<Logic::NotificationCenter> center) : _center(std::move(center)) {}

void NotificationBadge::SetNotificationPath(const std::string& path)
{
    SetNotification(path.empty() ? nullptr : _center->Find(path));
}

void NotificationBadge::SetNotification(Logic::Notification* notification)
{
    _notification = notification;
    UpdateState();
}

std::string NotificationBadge::GetNotificationName() const
{
    return _notification ? _notification->GetName() : std::string();
}

void NotificationBadge::UpdateState()
{
    SetState(_notification && _notification->GetTotalCount() > 0);
}

ItemNotificationBadge::ItemNotificationBadge(std::shared_ptr<Logic::NotificationCenter> center,
                                             std::shared_ptr<Logic::ItemsChecker> checker)
    : NotificationBadge(std::move(center)), _checker(std::move(checker))
{
}

void ItemNotificationBadge::SetState(bool isVisible)
{
    if (isVisible) {
        _checker->Check(GetNotificationName());
    }
    NotificationBadge::SetState(isVisible);
}

} // namespace Zel::UI
