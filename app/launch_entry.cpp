/*
 * Prepares the engine, starts the first scene and passes on the background notices. The search
 * paths and the scene-file readers are set up before the splash scene is made, so that its loading
 * can rely on both.
 */
#include "app/launch_entry.h"

#include "app/app_context.h"
#include "app/node_reader_composer.h"
#include "engine/platform/files.h"
#include "scene/app_notifications.h"

namespace Zel::Composition {

using Engine::Director;

namespace {

constexpr float kDesignWidth = 768;
constexpr float kFrameInterval = 1.0f / 60;
constexpr int kHighResolutionPixels = 1000;
constexpr float kHighResolutionScale = 2;

void ChooseResources(Director& director)
{
    Engine::Files::AddSearchPath("Scenes");
    const Engine::PixelSize frame = director.GetFrameSize();
    // Both sides must reach the limit: a frame of 1536 x 2048 takes HD at scale 2, while 750 x
    // 1334 stays on SD because of its width.
    if (frame.width >= kHighResolutionPixels && frame.height >= kHighResolutionPixels) {
        director.SetContentScale(kHighResolutionScale);
        Engine::Files::AddSearchPath("HD");
    } else {
        Engine::Files::AddSearchPath("SD");
    }
}

} // namespace

Engine::ViewAttributes LaunchEntry::GetViewAttributes() const
{
    return {
        .title = "Brindlefox", .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool LaunchEntry::DidFinishLaunching()
{
    Director& director = Director::Get();
    director.SetDesignWidth(kDesignWidth);
    director.SetFrameInterval(kFrameInterval);
    ChooseResources(director);
    NodeReaderComposer::RegisterAllReaders();

    // Kept in a field, so the context outlives this call.
    _context = std::make_shared<AppContext>();
    director.RunScene(_context->CreateSplashSceneContext()->CreateScene());
    return true;
}

void LaunchEntry::DidEnterBackground()
{
    Director::Get().StopAnimation();
    Kovo::AppNotificationManager::PostAppExit();
}

void LaunchEntry::WillEnterForeground()
{
    Director::Get().StartAnimation();
    Kovo::AppNotificationManager::PostAppEnter();
}

} // namespace Zel::Composition
