/*
 * Calls back by event name through one list that the whole program shares. A listener puts its
 * entry there when it is made and takes it out when it is destroyed.
 */
#include "engine/core/events.h"

#include "engine/core/stable_list.h"

namespace Zel::Engine {

struct EventListener::Entry {
    std::string name;
    std::function<void()> callback;
};

namespace {

StableList<std::shared_ptr<EventListener::Entry>>& Listeners()
{
    static StableList<std::shared_ptr<EventListener::Entry>> listeners;
    return listeners;
}

} // namespace

EventListener::EventListener(std::string name, std::function<void()> callback)
    : _entry(std::make_shared<Entry>(Entry{std::move(name), std::move(callback)}))
{
    Listeners().Add(_entry);
}

EventListener::~EventListener()
{
    // Entries are told apart by pointer, so listeners of the same name do not remove each other. A
    // listener that was moved from holds null and removes nothing, which leaves the entry to its
    // new owner.
    Listeners().RemoveIf([this](const auto& entry) { return entry == _entry; });
}

void EventListener::Dispatch(std::string_view name)
{
    Listeners().ForEach([&](const auto& entry) {
        if (entry->name == name) {
            entry->callback();
        }
    });
}

} // namespace Zel::Engine
