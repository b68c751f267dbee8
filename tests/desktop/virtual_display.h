#pragma once

#include "engine/render/bitmap.h"
#include "tests/common/process.h"

#include <memory>

namespace Zel::Testing {

// An X server of the test's own, with no window manager, and the hands and eyes of someone who sits in front of it.
class VirtualDisplay {
public:
    using WindowId = unsigned long;

    VirtualDisplay();
    ~VirtualDisplay();

    // "DISPLAY=...", for the programs that should appear here.
    const std::string& GetVariable() const { return _variable; }

    // Among those that show, and sit on the desktop itself as every window does without a window manager.
    std::vector<WindowId> FindWindows(const std::string& title) const;
    std::optional<WindowId> FindWindow(const std::string& title) const;
    // What the screen shows at the window's place; nothing once it has gone.
    Engine::Bitmap Look(WindowId window) const;
    // One line of words as the desktop's simple box writes them, white on black.
    Engine::Bitmap Write(const std::string& words) const;

    void Click(WindowId window, Engine::Vec2 place) const;
    void Resize(WindowId window, Engine::PixelSize size) const;
    // These do what a window manager would.
    void Minimise(WindowId window) const;
    void Restore(WindowId window) const;
    void Close(WindowId window) const;

private:
    struct Connection;

    std::string RunXdotool(std::vector<std::string> arguments) const;

    Process _server;
    std::string _variable;
    std::unique_ptr<Connection> _connection;
};

} // namespace Zel::Testing
