#include "tests/desktop/virtual_display.h"
#include "tests/game/game_test.h"

#include <csignal>
#include <filesystem>

namespace Zel::Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Engine::Bitmap;
using Engine::Vec2;
using testing::MatchesRegex;
using Words = std::vector<std::string>;
using WindowId = VirtualDisplay::WindowId;

constexpr Engine::PixelSize kSize{270, 480};
constexpr int kSavedTurn = 7;
// Of a colour's 255. Animations that are out of step stay well below it, and two screens differ by far more.
constexpr double kTolerance = 10;

// The mean difference between a picture and a place of its size in another.
double MeasureDifference(const Bitmap& picture, const Bitmap& larger, Engine::PixelRect place)
{
    double sum = 0;
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            const Engine::Color a = picture.At(x, y);
            const Engine::Color b = larger.At(place.x + x, place.y + y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    return sum / (3.0 * place.width * place.height);
}

// The middle of a box's button, once the box shows it with words above it. The button is the lowest thing in the
// box's middle column, and all else has the colour of its edge.
std::optional<Vec2> FindButtonUnderWords(const Bitmap& box)
{
    const auto [width, height] = box.GetSize();
    if (width == 0 || height == 0) {
        return std::nullopt;
    }
    const int middle = width / 2;
    const auto isBlank = [&, background = box.At(0, height - 1)](int x, int y) { return box.At(x, y) == background; };
    int bottom = height - 1;
    while (bottom >= 0 && isBlank(middle, bottom)) {
        --bottom;
    }
    int top = bottom;
    while (top > 0 && !isBlank(middle, top - 1)) {
        --top;
    }
    bool hasWords = false;
    for (int y = 0; y + 1 < top && !hasWords; ++y) {
        for (int x = 0; x < width && !hasWords; ++x) {
            hasWords = !isBlank(x, y);
        }
    }
    return bottom >= 0 && hasWords ? std::optional(Vec2(middle, (top + bottom) / 2)) : std::nullopt;
}

// Whether the box shows the line somewhere, in whatever colours: there the line's ink, and only that, differs from
// the box's background.
bool ShowsLine(const Bitmap& box, const Bitmap& line)
{
    const auto isInk = [&line](int x, int y) { return line.At(x, y).r != 0; };
    const auto [lineWidth, lineHeight] = line.GetSize();
    // The first and last columns and rows with ink.
    int left = lineWidth;
    int right = -1;
    int top = lineHeight;
    int bottom = -1;
    for (int y = 0; y < lineHeight; ++y) {
        for (int x = 0; x < lineWidth; ++x) {
            if (isInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    const auto [width, height] = box.GetSize();
    if (right < 0 || height == 0) {
        return false;
    }
    const Engine::Color background = box.At(0, height - 1);
    const auto isShownAt = [&](int dx, int dy) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (isInk(x, y) != (box.At(dx + x, dy + y) != background)) {
                    return false;
                }
            }
        }
        return true;
    };
    for (int dy = -top; dy + bottom < height; ++dy) {
        for (int dx = -left; dx + right < width; ++dx) {
            if (isShownAt(dx, dy)) {
                return true;
            }
        }
    }
    return false;
}

// The real program in a real window. The driver plays a copy of its save alongside, and so tells where to click and
// what the window should come to show.
class RealWindow : public GameTest {
protected:
    RealWindow()
    {
        _options.size = kSize;
        _options.now = WallClock::Now();
        _options.dataDirectory = _copy.GetPath();
        SavedState save = QuietGame();
        save.turn = kSavedTurn;
        WriteSave(save);
        fs::copy(_savePath, _copy.GetPath());
    }

    // In a plain C locale unless other locale variables are given.
    std::unique_ptr<Process> StartProgram(const std::string& renderer, const std::string& folder = {},
                                          const Words& locale = {"LC_ALL=C"}) const
    {
        // D-Bus leaks a little. So do OpenGL drivers, which are unloaded before a rule could name them.
        _copy.Write("known leaks", "leak:libdbus-1.so\n");
        const std::string leaks = renderer == "opengl"
                                      ? "detect_leaks=0"
                                      : "print_suppressions=0:suppressions='" + _copy.GetPath("known leaks") + "'";
        Words environment{_display.GetVariable(),
                          "SDL_VIDEODRIVER",
                          "WAYLAND_DISPLAY",
                          "SDL_AUDIODRIVER=dummy",
                          "SDL_RENDER_DRIVER=" + renderer,
                          "SDL_FRAMEBUFFER_ACCELERATION=0",
                          "LSAN_OPTIONS=" + leaks,
                          "LANG=C"};
        environment.insert(environment.end(), locale.begin(), locale.end());
        return std::make_unique<Process>(Words{BRINDLEFOX_PROGRAM, "--size",
                                               std::to_string(kSize.width) + 'x' + std::to_string(kSize.height),
                                               "--data-dir", folder.empty() ? _data.GetPath() : folder},
                                         environment);
    }

    void Open(const std::string& renderer = "software")
    {
        _program = StartProgram(renderer);
        Await("a window", [this] { return (_window = _display.FindWindow("Brindlefox").value_or(0)) != 0; });
    }

    void OpenMainScene(const std::string& renderer = "software")
    {
        constexpr double kSplashSeconds = 6;
        Open(renderer);
        Launch();
        _game->Wait(kSplashSeconds);
        Await("the start scene", [this, picture = _game->Render()] { return Shows(picture); });
        Click("StartScene/Button");
    }

    // Taps in the driver and clicks in the window, until both show the same again.
    void Click(const std::string& names)
    {
        std::optional<Bitmap> after;
        ClickUntil(names, [&] { return Shows(after ? *after : after.emplace(_game->Render())); });
    }

    // A click in the last moments of a transition is lost, so it is repeated if the picture stays as it was.
    void ClickUntil(const std::string& names, const std::function<bool()>& condition)
    {
        constexpr double kSettlingSeconds = 2;
        const Bitmap before = _game->Render();
        const Vec2 place = _game->Get(names).GetCenter();
        _game->Tap(place);
        _game->Wait(kSettlingSeconds);

        auto nextClick = std::chrono::steady_clock::now();
        Await("what follows " + names, [&] {
            if (std::chrono::steady_clock::now() >= nextClick && Shows(before)) {
                _display.Click(_window, place + _margin);
                nextClick = std::chrono::steady_clock::now() + 5s;
            }
            return condition();
        });
    }

    bool Shows(const Bitmap& picture) const
    {
        const Bitmap seen = _display.Look(_window);
        const Engine::PixelRect place{static_cast<int>(_margin.x), 0, kSize.width, kSize.height};
        return seen.GetSize().width == place.width + 2 * place.x &&
               MeasureDifference(picture, seen, place) < kTolerance;
    }

    void Await(const std::string& what, const std::function<bool()>& condition)
    {
        if (!Eventually([&] { return _program->HasEnded() || condition(); }) || _program->HasEnded()) {
            throw std::runtime_error("waited in vain for " + what + ". " + _program->GetErrors());
        }
    }

    void ExpectCleanEnd() { EXPECT_EQ(_program->Wait(), 0) << _program->GetErrors(); }

    // A window of the game's title that is none of `others`, in which `program` shows its words and waits. It says
    // them on stderr first, and by then its own window is gone, whose number the box may take. A box that runs off
    // the screen cannot be looked at whole, and so is never found.
    WindowId AwaitBox(Process& program, const std::vector<WindowId>& others = {}) const
    {
        WindowId box = 0;
        const auto isShown = [&] {
            for (const WindowId window : _display.FindWindows("Brindlefox")) {
                box = std::ranges::count(others, window) ? box : window;
            }
            return box != 0 && FindButtonUnderWords(_display.Look(box));
        };
        const auto hasSaid = [&] { return !program.GetErrors().empty(); };
        if (!Eventually([&] { return program.HasEnded() || (hasSaid() && isShown()); }) || program.HasEnded()) {
            throw std::runtime_error("waited in vain for a box. " + program.GetErrors());
        }
        return box;
    }

    void ClickButton(WindowId box) const { _display.Click(box, *FindButtonUnderWords(_display.Look(box))); }

    const std::string _savePath = _data.GetPath("save");
    const TemporaryDirectory _copy;
    VirtualDisplay _display;
    std::unique_ptr<Process> _program;
    VirtualDisplay::WindowId _window = 0;
    // Where the picture starts in a window that is too wide for it.
    Vec2 _margin;
};

TEST_F(RealWindow, ATurnPlayedWithTheMouseIsInTheSave)
{
    OpenMainScene("opengl");
    Click("BottomBar/SectionButton1");
    ClickUntil("work1/Button", [this] { return ReadSave().turn > kSavedTurn; });
    _display.Close(_window);
    ExpectCleanEnd();

    EXPECT_GT(ReadSave().turn, kSavedTurn);
    EXPECT_GT(ReadSave().player.rubles, 0);
}

TEST_F(RealWindow, AWidenedWindowKeepsThePictureInItsMiddleAndTakesClicksThere)
{
    OpenMainScene();
    _margin = {200, 0};
    _display.Resize(_window, {kSize.width + 400, kSize.height});
    Await("the picture to move", [this, picture = _game->Render()] { return Shows(picture); });
    Click("BottomBar/SectionButton2");
}

TEST_F(RealWindow, MinimisingSavesAndTheGameGoesOnAfterwards)
{
    OpenMainScene();
    fs::remove(_savePath);
    _display.Minimise(_window);
    Await("a save", [this] { return fs::exists(_savePath); });
    EXPECT_EQ(ReadSave().turn, kSavedTurn);

    _display.Restore(_window);
    Click("BottomBar/SectionButton1");

    fs::remove(_savePath);
    _display.Minimise(_window);
    Await("another save", [this] { return fs::exists(_savePath); });
    _program->Signal(SIGTERM);
    ExpectCleanEnd();
}

// A name with no space in it, which the box must break where it is too long for a line.
std::string MakeLongName(std::string_view piece, std::size_t times)
{
    std::string name;
    for (std::size_t i = 0; i < times; ++i) {
        name += piece;
    }
    return name;
}

TEST_F(RealWindow, ASecondWindowOnTheSameSaveSaysWhyInABoxAndIsRefusedUntilTheFirstIsGone)
{
    Open();
    const std::string latinName = _copy.GetPath(MakeLongName("SavedGames", 15));
    // A folder's own name holds at most 255 bytes, which is 127 Russian letters.
    const std::string russianName = _copy.GetPath(MakeLongName("Сохранения", 8) + '/' + MakeLongName("Игры", 17));
    fs::create_directories(fs::path(russianName).parent_path());
    for (const std::string& name : {latinName, russianName}) {
        fs::create_symlink(_data.GetPath(), name);
    }
    const auto clickButton = [this](WindowId box) { ClickButton(box); };
    // A locale whose character set is UTF-8, though one of its other parts names a locale that is not installed.
    const Words partlyInstalled = {"LANG=C.UTF-8", "LC_TIME=xx_XX.UTF-8"};
    const struct {
        std::string way, folder;
        Words locale;
        std::function<void(WindowId)> close;
    } ways[] = {{"its button", latinName, {"LC_ALL=C.UTF-8"}, clickButton},
                {"the close button", russianName, {"LC_ALL=C"}, [this](WindowId box) { _display.Close(box); }},
                {"its button, in a locale installed in part", russianName, partlyInstalled, clickButton}};
    for (const auto& [way, folder, locale, close] : ways) {
        SCOPED_TRACE(way);
        const auto second = StartProgram("software", folder, locale);
        const WindowId box = AwaitBox(*second, {_window});
        EXPECT_TRUE(ShowsLine(_display.Look(box), _display.Write("Играйте в том окне или закройте его")));
        close(box);
        EXPECT_EQ(second->Wait(), EXIT_FAILURE);
        EXPECT_THAT(second->GetErrors(), MatchesRegex("brindlefox: [^\n]*already open[^\n]*\n"));
    }

    _program.reset();
    Eventually([this] { return !_display.FindWindow("Brindlefox"); });
    Open();
}

TEST_F(RealWindow, ASaveThatCannotBeReadIsShownInABoxInPlaceOfTheWindow)
{
    fs::remove(_savePath);
    // Whoever reads it meets an input error.
    fs::create_symlink("/proc/self/mem", _savePath);
    Open();
    const WindowId box = AwaitBox(*_program);
    Await("the window to go", [&] { return _display.FindWindows("Brindlefox") == std::vector{box}; });
    EXPECT_TRUE(ShowsLine(_display.Look(box), _display.Write("Верните файлу и его папке права на чтение")));
    ClickButton(box);

    EXPECT_EQ(_program->Wait(), EXIT_FAILURE);
    EXPECT_THAT(_program->GetErrors(), MatchesRegex("brindlefox: cannot read the save [^\n]*: Input/output error\n"));
    EXPECT_EQ(fs::read_symlink(_savePath), "/proc/self/mem");
}

// The driver, a game whose video driver shows nothing, and a bad option, which only comes from a terminal.
TEST_F(RealWindow, WhereNobodyNeedsTheBoxARefusalIsALineAndNeverWaits)
{
    Open();
    const Words folder = {"--data-dir", _data.GetPath()};
    const struct {
        Words command;
        std::string variable, line;
    } cases[] = {
        {{BRINDLEFOX_DRIVER}, "SDL_VIDEODRIVER", "drive: [^\n]*already open[^\n]*\n"},
        {{BRINDLEFOX_PROGRAM, "--size", "64x64"}, "SDL_VIDEODRIVER=dummy", "brindlefox: [^\n]*already open[^\n]*\n"},
        {{BRINDLEFOX_PROGRAM, "--size", "1x1"}, "SDL_VIDEODRIVER", "brindlefox: --size[^\n]*\n"}};
    for (const auto& [command, variable, line] : cases) {
        Words words = command;
        words.insert(words.end(), folder.begin(), folder.end());
        Process refused(words, {_display.GetVariable(), "WAYLAND_DISPLAY", variable, "SDL_AUDIODRIVER=dummy",
                                "SDL_FRAMEBUFFER_ACCELERATION=0", "LSAN_OPTIONS=detect_leaks=0"});
        EXPECT_EQ(refused.Wait(), EXIT_FAILURE) << line;
        EXPECT_THAT(refused.GetErrors(), MatchesRegex(line));
    }
}

// The parameter is a signal, or none for the window's close button.
class Ending : public RealWindow, public testing::WithParamInterface<int> {};

TEST_P(Ending, SavesAndSucceeds)
{
    OpenMainScene();
    fs::remove(_savePath);
    if (GetParam() == 0) {
        _display.Close(_window);
    } else {
        _program->Signal(GetParam());
    }

    ExpectCleanEnd();
    EXPECT_EQ(ReadSave().turn, kSavedTurn);
}

INSTANTIATE_TEST_SUITE_P(RealWindow, Ending, testing::Values(0, SIGTERM, SIGINT),
                         [](const auto& test) { return test.param ? sigabbrev_np(test.param) : "CloseButton"; });

} // namespace
} // namespace Zel::Testing
