#pragma once

#include "engine/core/node.h"
#include "model/notifications/items_notificator.h"
#include "model/notifications/notification_center.h"
#include "scene/loading/loadable.h"

namespace Zel::UI {

// Shows while its notification counts anything. Its custom property is the notification's path.
class NotificationBadge : public Engine::Node, public Kovo::Loadable, public Logic::INotificationHandler {
public:
    explicit NotificationBadge(std::shared_ptr<Logic::NotificationCenter> center);

    void OnLoad() override { SetNotificationPath(GetCustomProperty()); }
    void OnChanged() override { UpdateState(); }

    // An empty path, like a null notification, leaves the badge hidden.
    void SetNotificationPath(const std::string& path);
    void SetNotification(Logic::Notification* notification);
    std::string GetNotificationName() const;

protected:
    virtual void SetState(bool isVisible) { SetVisible(isVisible); }

private:
    void UpdateState();

    std::shared_ptr<Logic::NotificationCenter> _center;
    Logic::Notification* _notification = nullptr;
    Logic::Subscription _subscription = _center->Subscribe(this);
};

// The badge of a list entry. Once it has shown, its item counts as seen.
class ItemNotificationBadge final : public NotificationBadge {
public:
    ItemNotificationBadge(std::shared_ptr<Logic::NotificationCenter> center,
                          std::shared_ptr<Logic::ItemsChecker> checker);

private:
    void SetState(bool isVisible) override;

    std::shared_ptr<Logic::ItemsChecker> _checker;
};

} // namespace Zel::UI
