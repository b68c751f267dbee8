#include "engine/app/application.h"

#include "engine/platform/files.h"
#include "engine/scene_file/reader_registry.h"
#include "engine/scene_file/scene_loader.h"

#include <malloc.h>

namespace Zel::Engine {

Application::Application(std::unique_ptr<ILaunchEntry> entry, PixelSize frame)
    : _director(frame), _entry(std::move(entry))
{
    // Left to itself, the allocator learns to serve even whole pictures from the heap, which then never shrinks.
    constexpr int kOwnPagesFromBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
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
    if (!_entry->DidFinishLaunching()) {
        throw FatalError("the game could not start");
    }
}

void Application::EnterBackground()
{
    if (!std::exchange(_isInBackground, true)) {
        _entry->DidEnterBackground();
    }
}

void Application::EnterForeground()
{
    if (std::exchange(_isInBackground, false)) {
        _entry->WillEnterForeground();
    }
}

} // namespace Zel::Engine
