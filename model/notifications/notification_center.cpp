/*
 * Grows the tree of counters as paths are looked up, and sums it recursively on demand.
 */
#include "model/notifications/notification_center.h"

#include "support/text.h"

namespace Zel::Logic {

Notification& Notification::operator[](const std::string& name)
{
    for (const auto& child : _children) {
        if (child->_name == name) {
            return *child;
        }
    }
    // The vector holds pointers, so its growth does not move the nodes that callers already refer
    // to.
    return *_children.emplace_back(std::make_unique<Notification>(name));
}

int Notification::GetTotalCount() const
{
    int total = _count;
    for (const auto& child : _children) {
        total += child->GetTotalCount();
    }
    return total;
}

Notification* NotificationCenter::Find(const std::string& path)
{
    Notification* node = &_root;
    // For "items.money" this steps from the root to "items" and then to its child "money", making
    // either if it is missing.
    for (const std::string& name : Reader::Utils::Split(path, '.')) {
        node = &(*node)[name];
    }
    return node;
}

std::vector<Notification*> NotificationCenter::Find(const std::vector<std::string>& paths)
{
    std::vector<Notification*> nodes;
    nodes.reserve(paths.size());
    for (const std::string& path : paths) {
        nodes.push_back(Find(path));
    }
    return nodes;
}

} // namespace Zel::Logic
