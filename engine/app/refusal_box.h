#pragma once

#include <string>

namespace Zel::Engine {

// Tells why the game ends to a player who started it from the desktop, where nobody reads stderr: a box with the
// reason, which waits until it is closed. Where nobody could close it (no display, or a video driver that shows
// nothing, as in tests) it returns at once, and so it does when the desktop cannot show it.
void ShowRefusal(const std::string& title, const std::string& reason);

} // namespace Zel::Engine
