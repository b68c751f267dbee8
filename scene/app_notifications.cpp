#include "scene/app_notifications.h"

namespace Zel::Kovo {

namespace {

constexpr auto kForegroundEvent = "applicationWillEnterForeground";
constexpr auto kBackgroundEvent = "applicationDidEnterBackground";

} // namespace

AppNotificationManager::AppNotificationManager()
    : _foreground(kForegroundEvent, [this] { OnAppEnter(); }), _background(kBackgroundEvent, [this] { OnAppExit(); })
{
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

} // namespace Zel::Kovo
