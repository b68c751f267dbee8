#pragma once

#include "model/dispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::Logic {

// One counter in the tree behind the badges. Nodes are never removed, so references to them stay valid.
class Notification {
public:
    explicit Notification(std::string name) : _name(std::move(name)) {}
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    // The child of that name, made on first use.
    Notification& operator[](const std::string& name);

    const std::string& GetName() const { return _name; }
    void SetCount(int count) { _count = count; }
    // Its own count and that of everything below it.
    int GetTotalCount() const;

private:
    std::vector<std::unique_ptr<Notification>> _children;
    std::string _name;
    int _count = 0;
};

// Hears that the counters have been brought up to date.
class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;
    virtual void OnChanged() {}
};

// Owns the tree of counters, which are addressed by paths such as "items.money.work".
class NotificationCenter : public Dispatcher<INotificationHandler> {
public:
    // Never null: missing nodes are made.
    Notification* Find(const std::string& path);
    std::vector<Notification*> Find(const std::vector<std::string>& paths);

    void StateChanged() { Post(&INotificationHandler::OnChanged); }

private:
    Notification _root{""};
};

} // namespace Zel::Logic
