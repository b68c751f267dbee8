#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Zel::Logic {

// The untyped handlers of one dispatcher. Walks and subscriptions share the list, so they may outlive the dispatcher.
class HandlerList {
public:
    // One pass over the handlers that were listed when it began and still are.
    class Walk {
    public:
        explicit Walk(std::shared_ptr<HandlerList> list);
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk();

        // Null after the last handler.
        void* Next();

    private:
        std::shared_ptr<HandlerList> _list;
        std::size_t _next = 0;
        std::size_t _end;
    };

    void Add(void* handler);
    void Remove(void* handler);
    void Clear();

private:
    void CloseGaps();

    // A removed handler leaves a null until the last walk ends, which keeps the walks' positions valid.
    std::vector<void*> _handlers;
    int _walks = 0;
};

// Keeps a handler listed for as long as it lives. Either it or the dispatcher may die first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const std::shared_ptr<HandlerList>& list, void* handler);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Reset();

private:
    std::weak_ptr<HandlerList> _list;
    void* _handler = nullptr;
};

// An ordered list of observers that it does not own.
template <typename T>
class Dispatcher {
public:
    Dispatcher() = default;
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;
    ~Dispatcher() { _handlers->Clear(); }

    void AddHandler(T* handler) { _handlers->Add(handler); }
    void RemoveHandler(T* handler) { _handlers->Remove(handler); }
    Subscription Subscribe(T* handler) { return Subscription(_handlers, handler); }

    // Calls `notice`, a function of T* or a member of T, on each handler in order. A handler removed meanwhile is not
    // called, one added waits for the next post, and the post ends early if a handler destroys the dispatcher.
    template <typename Notice>
    void Post(Notice notice) const
    {
        HandlerList::Walk walk(_handlers);
        while (void* handler = walk.Next()) {
            std::invoke(notice, static_cast<T*>(handler));
        }
    }

private:
    std::shared_ptr<HandlerList> _handlers = std::make_shared<HandlerList>();
};

} // namespace Zel::Logic
