/*
 * Carries application events from the static Post functions to the handlers: the event is
 * dispatched by name, each manager's listener hears it, and the manager posts it to its own
 * subscribers. The senders therefore need no manager instance.
 */
#include "scene/app_notifications.h"

namespace Zel::Kovo {

namespace {

constexpr auto kForegroundEvent = "applicationWillEnterForeground";
constexpr auto kBackgroundEvent = "applicationDidEnterBackground";

} // namespace

// Both callbacks capture `this`, so the listeners must not outlive the manager.
AppNotificationManager::AppNotificationManager()
    : _foreground(Subscribe(kForegroundEvent, [this] { OnAppEnter(); })),
      _background(Subscribe(kBackgroundEvent, [this] { OnAppExit(); }))
{
}

AppNotificationManager::~AppNotificationManager()
{
    _foreground.reset();
    _background.reset();
}

void AppNotificationManager::OnAppEnter() const
{
    Post(&IAppHandler::OnAppEnter);
}

void AppNotificationManager::OnAppExit() const
{
    Post(&IAppHandler::OnAppExit);
}

void AppNotificationManager::PostAppEnter()
{
    Engine::EventListener::Dispatch(kForegroundEvent);
}

void AppNotificationManager::PostAppExit()
{
    Engine::EventListener::Dispatch(kBackgroundEvent);
}

Engine::EventListener AppNotificationManager::Subscribe(std::string name, std::function<void()> callback)
{
    return {std::move(name), std::move(callback)};
}

} // namespace Zel::Kovo
