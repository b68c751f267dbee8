#pragma once

#include "engine/core/events.h"
#include "model/dispatcher.h"

#include <optional>

namespace Zel::Kovo {

// Hears when the application leaves the foreground and when it returns.
class IAppHandler {
public:
    virtual ~IAppHandler() = default;
    virtual void OnAppEnter() {}
    virtual void OnAppExit() {}
};

// Passes the launch entry's foreground and background events on to its handlers.
class AppNotificationManager final : public Logic::Dispatcher<IAppHandler> {
public:
    AppNotificationManager();
    ~AppNotificationManager();

    void OnAppEnter() const;
    void OnAppExit() const;

    // Both return after every handler of every living manager has run.
    static void PostAppEnter();
    static void PostAppExit();

    using Dispatcher::Subscribe;
    // Hears the named event for as long as the caller keeps the result.
    static Engine::EventListener Subscribe(std::string name, std::function<void()> callback);

private:
    // Optional only so that the destructor can let them go in the order in which they came.
    std::optional<Engine::EventListener> _foreground;
    std::optional<Engine::EventListener> _background;
};

} // namespace Zel::Kovo
