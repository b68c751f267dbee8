#pragma once

#include "engine/app/application.h"
#include "engine/app/command_line.h"

namespace Zel::Engine {

// The whole of `main`: plays the game in a window until it is closed, and gives the exit code. Why it cannot go on is
// also shown on the desktop, for a player who started it from there.
int Run(int argc, const char* const* argv, const Program& program, std::unique_ptr<ILaunchEntry> entry);

} // namespace Zel::Engine
