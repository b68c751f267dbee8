#pragma once

#include "engine/app/command_line.h"
#include "tools/drive/driver.h"

namespace Zel::Drive {

// Carries out one command and gives its answer, a line of JSON. A bad command changes nothing.
std::string Answer(Driver& driver, const std::string& line);

// The whole of `main`: answers the commands on stdin, closes the game at their end and gives the exit code.
int Run(int argc, const char* const* argv, const std::string& version, std::unique_ptr<Engine::ILaunchEntry> entry);

} // namespace Zel::Drive
