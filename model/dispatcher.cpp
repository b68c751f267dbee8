/*
 * Lets handlers come and go while a notice is being posted. Each walk counts itself in the shared
 * list, and removals only blank their slot until the count is back to 0. Subscriptions reach the
 * list through a weak pointer, so they do not keep it alive.
 */
#include "model/dispatcher.h"

#include <algorithm>
#include <utility>

namespace Zel::Logic {

// The end is fixed here, so handlers appended during the walk lie beyond it.
HandlerList::Walk::Walk(std::shared_ptr<HandlerList> list) : _list(std::move(list)), _end(_list->_handlers.size())
{
    ++_list->_walks;
}

HandlerList::Walk::~Walk()
{
    --_list->_walks;
    _list->CloseGaps();
}

void* HandlerList::Walk::Next()
{
    while (_next < _end) {
        if (void* handler = _list->_handlers[_next++]) {
            return handler;
        }
    }
    return nullptr;
}

void HandlerList::Add(void* handler)
{
    _handlers.push_back(handler);
}

void HandlerList::Remove(void* handler)
{
    // Only the first match goes; a handler added twice stays listed once.
    const auto found = std::find(_handlers.begin(), _handlers.end(), handler);
    if (found == _handlers.end()) {
        return;
    }
    *found = nullptr;
    CloseGaps();
}

void HandlerList::Clear()
{
    std::fill(_handlers.begin(), _handlers.end(), nullptr);
    CloseGaps();
}

void HandlerList::CloseGaps()
{
    if (_walks == 0) {
        std::erase(_handlers, nullptr);
    }
}

Subscription::Subscription(const std::shared_ptr<HandlerList>& list, void* handler) : _list(list), _handler(handler)
{
    list->Add(handler);
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        // Delists the old handler before its list pointer is overwritten.
        Reset();
        _list = std::move(other._list);
        _handler = other._handler;
    }
    return *this;
}

Subscription::~Subscription()
{
    Reset();
}

void Subscription::Reset()
{
    // Emptying the pointer makes a second Reset do nothing.
    if (const auto list = std::exchange(_list, {}).lock()) {
        list->Remove(_handler);
    }
}

} // namespace Zel::Logic
