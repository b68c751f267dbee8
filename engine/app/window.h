#pragma once

#include "engine/app/application.h"
#include "engine/platform/handle.h"
#include "engine/render/window_renderer.h"

#include <SDL.h>

namespace Zel::Engine {

// The desktop window. However it is resized, its picture keeps the proportions that it opened with.
class Window {
public:
    // Without a size it is an upright phone fitted to the desktop. Throws FatalError when it cannot open.
    Window(const ViewAttributes& attributes, std::optional<PixelSize> size);

    // Does nothing when the file is missing.
    void SetIcon(const std::string& path);

    PixelSize GetFrameSize() const;
    // From the window's coordinates, as events have them.
    Vec2 ToFramePixels(int x, int y) const;
    void Present(const DrawList& list);

private:
    // The connection to the display.
    struct Video {
        Video();
        ~Video();
    };

    SDL_Rect GetViewport() const;

    Video _video;
    PixelSize _proportions;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _output;
    std::unique_ptr<WindowRenderer> _renderer;
};

} // namespace Zel::Engine
