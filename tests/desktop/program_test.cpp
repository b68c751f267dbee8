/*
 * Runs the built programs as child processes and judges them from outside, by their exit status,
 * their output and the files they leave. Whatever has to be played goes through the driver, which
 * takes its steps from a pipe, while the program itself is started for its options, its refusals
 * and a run after installation. Tests that need files make temporary folders of their own, so none
 * depends on what another left behind.
 */
#include "engine/platform/files.h"
#include "tests/common/process.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include <sys/stat.h>

namespace Zel::Testing {
namespace {

namespace fs = std::filesystem;
using Engine::Files;
using testing::HasSubstr;
using testing::MatchesRegex;
using Words = std::vector<std::string>;

const Words kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

TEST(Program, AnswersHelpAndVersionWithoutADisplay)
{
    Process help({BRINDLEFOX_PROGRAM, "--help"}, kNoDisplay);
    EXPECT_EQ(help.Wait(), 0);
    for (const char* option : {"--size", "--data-dir", "--resources", "--version"}) {
        EXPECT_THAT(help.GetOutput(), HasSubstr(option));
    }

    Process version({BRINDLEFOX_PROGRAM, "--version"}, kNoDisplay);
    EXPECT_EQ(version.Wait(), 0);
    // MatchesRegex must match the whole output, so a second line or a missing line end fails too.
    EXPECT_THAT(version.GetOutput(), MatchesRegex("brindlefox [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST(Program, SaysInOneLineWhyItCannotStart)
{
    const TemporaryDirectory home;
    home.Write("not resources/file", "");
    // Each reason is pasted into a regular expression below, which is why the dot in the last one
    // is escaped.
    const struct {
        Words options;
        std::string variable, reason;
    } cases[] = {
        {{"--fullscreen"}, "DISPLAY", "--fullscreen"},
        {{"--size"}, "DISPLAY", "--size"},
        {{}, "DISPLAY", "no display"},
        {{}, "DISPLAY=:9999", "cannot open the display"},
        {{"--resources", home.GetPath("not resources"), "--size", "64x64"}, "SDL_VIDEODRIVER=dummy", "\\.csb"}};
    for (const auto& [options, variable, reason] : cases) {
        // The case's own options come last, after a data folder that is valid in every case.
        Words command = {BRINDLEFOX_PROGRAM, "--data-dir", home.GetPath()};
        command.insert(command.end(), options.begin(), options.end());
        Words environment = kNoDisplay;
        // A report of what D-Bus leaks would be more lines.
        environment.insert(environment.end(),
                           {variable, "SDL_FRAMEBUFFER_ACCELERATION=0", "LSAN_OPTIONS=detect_leaks=0"});
        Process game(command, environment);

        EXPECT_EQ(game.Wait(), EXIT_FAILURE);
        // No [^\n]* can cross a line end, so the pattern admits exactly one line with the reason
        // somewhere in it.
        EXPECT_THAT(game.GetErrors(), MatchesRegex("brindlefox: [^\n]*" + reason + "[^\n]*\n"));
    }
}

TEST(Program, ALimitOnTheSizeOfFilesOnlyFailsTheSave)
{
    const TemporaryDirectory home;
    // The shell sets the limit and the driver inherits it. The second "sh" in the command becomes
    // $0, so "$@" is the driver with its options, each kept whole even with spaces in it. A
    // pipeline ends with the status of its last command, here the driver's.
    const std::string script = "ulimit -f 1; printf 'wait 6\\ntap StartScene/Button\\nwait 1\\n' | \"$@\"";
    Process game({"sh", "-c", script, "sh", BRINDLEFOX_DRIVER, "--data-dir", home.GetPath()});

    // Going over the limit raises SIGXFSZ, which ends a process by default, so a status of 0 also
    // shows that the driver outlives the signal.
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.GetErrors(), HasSubstr("File too large"));
    // Neither a save cut short nor a temporary file may stay behind.
    EXPECT_TRUE(fs::is_empty(home.GetPath()));
}

// Starts a game from the title and closes its window, which saves it.
Process PlayOnce(const TemporaryDirectory& home, const Words& environment = {})
{
    const std::string script = "printf 'wait 6\\ntap StartScene/Button\\nwait 1\\n' | \"$@\"";
    return Process({"sh", "-c", script, "sh", BRINDLEFOX_DRIVER, "--data-dir", home.GetPath()}, environment);
}

TEST(Program, APipeOrALinkInItsWayNeverHoldsTheGameUpNorCarriesTheSaveAway)
{
    const TemporaryDirectory elsewhere;
    // A pipe and then a link stand where the save is first written, and last a pipe where the
    // analytics go. Only the first two cost the game its save.
    const struct {
        std::string name;
        bool isLink;
        bool isSaveRefused;
    } cases[] = {{"save.tmp", false, true}, {"save.tmp", true, true}, {"analytics", false, false}};
    for (const auto& [name, isLink, isSaveRefused] : cases) {
        SCOPED_TRACE(name);
        const TemporaryDirectory home;
        const std::string path = home.GetPath(name);
        elsewhere.Write("file", "not the game's");
        if (isLink) {
            fs::create_symlink(elsewhere.GetPath("file"), path);
        } else {
            // Nobody reads from this pipe, so a plain open for writing would block and the Wait
            // below would not return.
            ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
        }
        Process game = PlayOnce(home, {"BRINDLEFOX_ANALYTICS_FILE=" + home.GetPath("analytics")});

        EXPECT_EQ(game.Wait(), 0);
        // The line names what is in the way.
        EXPECT_EQ(game.GetErrors().find("Cannot write " + path + ": ") != std::string::npos, isSaveRefused)
            << game.GetErrors();
        // If the game wrote through the link, its save would replace this text.
        EXPECT_EQ(Files::ReadFile(elsewhere.GetPath("file")), "not the game's");
    }
}

TEST(Program, ASaveThatCannotBeReadIsLeftAsItIsAndTheGameSaysSoAndEnds)
{
    const TemporaryDirectory home;
    // Whoever reads it meets an input error.
    fs::create_symlink("/proc/self/mem", home.GetPath("save"));
    Process game = PlayOnce(home);

    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    EXPECT_THAT(game.GetErrors(), MatchesRegex("drive: cannot read the save [^\n]*: Input/output error\n"));
    EXPECT_EQ(fs::read_symlink(home.GetPath("save")), "/proc/self/mem");
    // The link is the only entry, so the game has put no new save, copy or temporary file beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.GetPath()), {}), 1);
}

TEST(Program, InstallsUnderAnyPrefixAndStillRunsWhenMoved)
{
    const TemporaryDirectory home;
    const std::string prefix = home.GetPath("my games");
    // CMake puts a DESTDIR in front of the prefix, and the files would then land where the test
    // does not look.
    Process install({BRINDLEFOX_CMAKE, "--install", BRINDLEFOX_BUILD_FOLDER, "--prefix", prefix}, {"DESTDIR"});
    ASSERT_EQ(install.Wait(), 0) << install.GetErrors();

    const std::string entry = prefix + "/share/applications/brindlefox.desktop";
    Process validation({"desktop-file-validate", entry}, {});
    EXPECT_EQ(validation.Wait(), 0) << validation.GetOutput();
    // The prefix has a space in it, so the entry has to quote the program's path. A missing file
    // reads as "" and fails here.
    EXPECT_THAT(Files::ReadFile(entry).value_or(""), HasSubstr("Exec=\"" + prefix + "/bin/brindlefox\"\n"));
    for (const char* file : {"icons/hicolor/256x256/apps/brindlefox.png", "doc/brindlefox/Licences/Roboto.txt"}) {
        EXPECT_TRUE(fs::exists(prefix + "/share/" + file)) << file;
    }

    // The title music shows that it has found its resources and come as far as the start scene.
    fs::rename(prefix, home.GetPath("moved"));
    // Started through a link outside the moved folder, the program cannot find its resources
    // beside the name it was called by, nor at the old prefix, which no longer exists.
    fs::create_symlink(home.GetPath("moved/bin/brindlefox"), home.GetPath("link"));
    Process game({home.GetPath("link"), "--size", "90x160", "--data-dir", home.GetPath("data")},
                 {"SDL_VIDEODRIVER=dummy", "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_AUDIODRIVER=disk",
                  "SDL_DISKAUDIOFILE=" + home.GetPath("sound")});
    // The disk driver writes the sound to a file, where silence is zero bytes. One other byte is
    // enough, and a file not yet there counts as silence.
    const auto isHeard = [&] {
        return Files::ReadFile(home.GetPath("sound")).value_or("").find_first_not_of('\0') != std::string::npos;
    };
    EXPECT_TRUE(Eventually([&] { return game.HasEnded() || isHeard(); }));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.GetErrors();
}

} // namespace
} // namespace Zel::Testing
