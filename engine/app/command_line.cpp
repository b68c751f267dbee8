/*
 * Runs a program from its command line and turns failures into an exit code. RunProgram parses the
 * options, checks that the resources are there and only then calls the body. Helpers below it
 * throw on bad input, and RunProgram catches what derives from std::exception, prints it and
 * returns a failure.
 */
#include "engine/app/command_line.h"

#include "engine/app/fatal_error.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <charconv>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <iostream>

namespace Zel::Engine {

namespace {

namespace fs = std::filesystem;

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

// The whole text must be a number: "12px", an empty text and a value too large for the type all
// give nothing.
template <class Number>
std::optional<Number> ToNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

// "1280x720" splits at index 4 into 1280 and 720. A part that is no number becomes 0, as does the
// height when there is no 'x', and 0 falls below the least side. Both limits are themselves
// allowed.
PixelSize ParseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    const int width = ToNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : ToNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kMinSide || std::max(width, height) > kMaxSide) {
        throw FatalError("--size takes WIDTHxHEIGHT, each from " + std::to_string(kMinSide) + " to " +
                         std::to_string(kMaxSide));
    }
    return {width, height};
}

// The directory check has to come first: for a missing path is_empty fails and returns false,
// which would read here as having files.
bool HasFiles(const fs::path& folder)
{
    std::error_code error;
    return fs::is_directory(folder, error) && !fs::is_empty(folder, error);
}

// Beside the executable in a build folder, and among the shared files when installed.
std::string FindResources(const std::string& programName)
{
    // For /opt/bin/game the shared folder is /opt/share, then the program's name and "resources".
    // The folder beside the executable wins when both have files, and is also the answer when
    // neither has.
    std::error_code ignored;
    const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = home.parent_path() / "share" / programName / "resources";
    return HasFiles(installed) && !HasFiles(home / "resources") ? installed : home / "resources";
}

// Nothing when the command line only asked a question, which has been answered.
std::optional<LaunchOptions> Parse(int argc, const char* const* argv, const Program& program)
{
    LaunchOptions options;
    CLI::App parser(program.description, program.name);
    const auto add = [&](const ProgramOption& option) {
        // The callbacks run during parse and write into options by reference, so options must
        // outlive the parser's work.
        parser.add_option_function<std::string>(option.name, option.take, option.help)->type_name(option.valueName);
    };
    parser.set_version_flag("--version", program.name + ' ' + program.version);
    add({"--size", "WxH", "The size of the picture in pixels", [&](auto& text) { options.size = ParseSize(text); }});
    add({"--data-dir", "DIR", "Where the saved game is kept", [&](auto& text) { options.dataDirectory = text; }});
    add({"--resources", "DIR", "Where the baked resources are", [&](auto& text) { options.resources = text; }});
    for (const ProgramOption& option : program.options) {
        add(option);
    }

    try {
        // Help and version requests arrive as CLI::Success and are printed by exit. Real mistakes
        // are other exceptions and go on to RunProgram.
        parser.parse(argc, argv);
    } catch (const CLI::Success& question) {
        parser.exit(question);
        return std::nullopt;
    }

    if (options.resources.empty()) {
        options.resources = FindResources(program.name);
    }
    return options;
}

void RequireResources(const std::string& folder)
{
    if (!HasFiles(folder)) {
        throw FatalError("there are no resources in " + folder + "; name their folder with --resources",
                         "Игра не нашла своих файлов в папке «" + folder + "».\nПереустановите игру.");
    }
}

int Refuse(const Program& program, const std::exception& error)
{
    std::cerr << program.name << ": " << error.what() << '\n';
    return EXIT_FAILURE;
}

} // namespace

int RunProgram(int argc, const char* const* argv, const Program& program,
               const std::function<void(const LaunchOptions&)>& body, const RefusalListener& tell)
{
    // A limit on the size of files should fail a save, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::optional<LaunchOptions> options;
    // Mistakes on the command line are only printed. Failures in the second block, once the
    // options are known, also reach the listener.
    try {
        options = Parse(argc, argv, program);
    } catch (const std::exception& error) {
        return Refuse(program, error);
    }
    try {
        if (options) {
            RequireResources(options->resources);
            body(*options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Refuse(program, error);
        if (tell) {
            const auto* refusal = dynamic_cast<const FatalError*>(&error);
            // Only a FatalError carries words for the player; for other exceptions the listener
            // gets an empty string.
            tell(refusal ? refusal->GetWordsForPlayer() : std::string());
        }
        return EXIT_FAILURE;
    }
}

// The finite check is needed because from_chars also reads "inf" and "nan" as doubles.
double ParseNumber(const std::string& text)
{
    const auto number = ToNumber<double>(text);
    if (!number || !std::isfinite(*number)) {
        throw std::invalid_argument("'" + text + "' is not a number");
    }
    return *number;
}

} // namespace Zel::Engine
