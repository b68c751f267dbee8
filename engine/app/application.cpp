#include "engine/app/application.h"

#include "engine/platform/files.h"
#include "engine/scene_file/reader_registry.h"
#include "engine/scene_file/scene_loader.h"

namespace Zel::Engine {

Application::Application(std::unique_ptr<ILaunchEntry> entry, PixelSize frame)
    : _director(frame), _entry(std::move(entry))
{
}

Application::~Application()
{
    // Scenes use the services that the entry keeps, and those use the director.
    _director.End();
    _entry.reset();
    SceneLoader::ClearCache();
    ReaderRegistry::Clear();
    Files::ClearSearchPaths();
}

void Application::Launch()
{
    if (!_entry->DidFinishLaunching())
        throw FatalError("the game could not start");
}

void Application::EnterBackground()
{
    if (!std::exchange(_isInBackground, true))
        _entry->DidEnterBackground();
}

void Application::EnterForeground()
{
    if (std::exchange(_isInBackground, false))
        _entry->WillEnterForeground();
}

} // namespace Zel::Engine
