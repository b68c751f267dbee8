#pragma once

#include "engine/render/bitmap.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zel::Engine {

// An option of one program, which takes a value. `take` throws to refuse it.
struct ProgramOption {
    std::string name;
    std::string valueName;
    std::string help;
    std::function<void(const std::string&)> take;
};

// What a program says of itself.
struct Program {
    // Also the name of its folders among the user's data and the installed files.
    std::string name;
    std::string version;
    std::string description;
    std::vector<ProgramOption> options;
};

// The options that every program takes.
struct LaunchOptions {
    std::optional<PixelSize> size;
    // Empty unless it was given.
    std::string dataDirectory;
    std::string resources;
};

// Hears why a program ends, once its line is on stderr: the words for the player that came with it, if any.
using RefusalListener = std::function<void(const std::string& wordsForPlayer)>;

// Runs the body of a program with its options and gives its exit code. A bad option, missing resources and whatever
// the body throws end in one line on stderr. All but a bad option are also told to `tell`: options come only from
// someone at a terminal, who reads the line.
int RunProgram(int argc, const char* const* argv, const Program& program,
               const std::function<void(const LaunchOptions&)>& body, const RefusalListener& tell = {});

// Throws unless the whole text is one finite number.
double ParseNumber(const std::string& text);

} // namespace Zel::Engine
