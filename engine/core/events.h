#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Zel::Engine {

// Hears one named custom event for as long as it lives.
class EventListener {
public:
    EventListener(std::string name, std::function<void()> callback);
    EventListener(EventListener&&) = default;
    EventListener& operator=(EventListener&&) = delete;
    ~EventListener();

    // Calls the event's listeners, oldest first, and returns when all have run.
    static void Dispatch(std::string_view name);

    struct Entry;

private:
    std::shared_ptr<Entry> _entry;
};

} // namespace Zel::Engine
