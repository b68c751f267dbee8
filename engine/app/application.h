#pragma once

#include "engine/app/director.h"
#include "engine/app/fatal_error.h"

#include <memory>
#include <string>

namespace Zel::Engine {

// What the window is opened with. The numbers are bits of its drawing context.
struct ViewAttributes {
    std::string title;
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

// The game, as the engine sees it.
class ILaunchEntry {
public:
    virtual ~ILaunchEntry() = default;

    // Asked before there is a window or a director.
    virtual ViewAttributes GetViewAttributes() const = 0;
    // False ends the program.
    virtual bool DidFinishLaunching() = 0;
    // These two come in alternation. Closing the window goes to the background first.
    virtual void DidEnterBackground() = 0;
    virtual void WillEnterForeground() = 0;
};

// One run of a game, with or without a window. It leaves nothing behind, so another may follow it.
class Application {
public:
    Application(std::unique_ptr<ILaunchEntry> entry, PixelSize frame);
    ~Application();

    void Launch();
    bool IsInBackground() const { return _isInBackground; }
    void EnterBackground();
    void EnterForeground();

    Director& GetDirector() { return _director; }

private:
    Director _director;
    std::unique_ptr<ILaunchEntry> _entry;
    bool _isInBackground = false;
};

} // namespace Zel::Engine
