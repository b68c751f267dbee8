/*
 * Opens a resizable SDL window and draws each frame into the largest centred area of the right
 * shape, with black around it. The constructor follows the order of the members: the video
 * connection comes first, then the size, which may be measured on the display, then the window and
 * the renderer that needs it. GetViewport works out the picture's place from the current output
 * size; drawing, the frame size and the conversion of event positions go through it, so they agree
 * after a resize.
 */
#include "engine/app/window.h"

#include <algorithm>
#include <csignal>

namespace Zel::Engine {

namespace {

constexpr PixelSize kPhoneProportions{9, 16};
constexpr int kFallbackDesktopHeight = 1080;
// Leaves room for the title bar.
constexpr int kPercentOfDesktop = 90;
constexpr PixelSize kSmallestWindow{64, 64};

bool IsSet(const char* variable)
{
    // A variable that is set to nothing counts as not set.
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, SDL would fall back on a driver that shows nothing.
void ChooseVideoDrivers()
{
    // SDL reads this variable itself, so a driver chosen there is left alone.
    if (IsSet("SDL_VIDEODRIVER")) {
        return;
    }
    const bool hasX = IsSet("DISPLAY");
    const bool hasWayland = IsSet("WAYLAND_DISPLAY");
    if (!hasX && !hasWayland) {
        throw FatalError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // SDL tries the drivers in the order listed: with both displays present, Wayland is used only
    // if X11 fails.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX ? (hasWayland ? "x11,wayland" : "x11") : "wayland");
}

PixelSize FitToDesktop()
{
    SDL_Rect desktop;
    // SDL can answer only once its video part is running, which `_video` sees to by standing
    // before `_proportions` in the class.
    const int height = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? desktop.h : kFallbackDesktopHeight;
    // Counting in whole units keeps the ratio exact: a usable height of 1080 gives 972, then 60
    // units, and so a window of 540 by 960.
    const int unit = height * kPercentOfDesktop / 100 / kPhoneProportions.height;
    return {unit * kPhoneProportions.width, unit * kPhoneProportions.height};
}

void RequestContext(const ViewAttributes& attributes)
{
    // These values count only for what is created later, so they are set before the window.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

} // namespace

Window::Video::Video()
{
    ChooseVideoDrivers();
    // SDL turns these signals into its quit event, but not if they were inherited as ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // The click that brings the window to the front also reaches the game instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw FatalError(std::string("cannot open the display: ") + SDL_GetError(),
                         "Игре не удалось подключиться к экрану.\n"
                         "Запустите игру снова с рабочего стола.");
    }
    // SDL begins text input by itself on desktops, and key presses would then arrive as text
    // events too.
    SDL_StopTextInput();
}

Window::Video::~Video()
{
    SDL_Quit();
}

Window::Window(const ViewAttributes& attributes, std::optional<PixelSize> size)
    : _proportions(size ? *size : FitToDesktop())
{
    RequestContext(attributes);
    // Hidden at first, because the renderer may have to make the window anew.
    _window.reset(SDL_CreateWindow(attributes.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _proportions.width, _proportions.height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Either failure leaves `_output` empty, so one check covers both, and SDL_GetError still
    // tells of the call that failed. When the constructor throws, the members already built are
    // undone in reverse, which ends with SDL_Quit.
    if (_window) {
        _output.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    }
    if (!_output) {
        throw FatalError(std::string("cannot open a window: ") + SDL_GetError(),
                         "Игре не удалось открыть окно: видеокарта или ее драйвер не дают ей рисовать.\n"
                         "Обновите драйвер видеокарты и запустите игру снова.");
    }
    _renderer = WindowRenderer::Create(*_output);
    SDL_SetWindowMinimumSize(_window.get(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_ShowWindow(_window.get());
}

void Window::SetIcon(const std::string& path)
{
    auto picture = Bitmap::ReadPng(path);
    if (!picture) {
        return;
    }
    const auto [width, height] = picture->GetSize();
    // The surface borrows the picture's pixels without copying them, so the picture has to outlive
    // it.
    const Handle<SDL_Surface, SDL_FreeSurface> icon{
        SDL_CreateRGBSurfaceWithFormatFrom(picture->GetRow(0), width, height, SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32),
                                           picture->GetPitch(), SDL_PIXELFORMAT_RGBA32)};
    SDL_SetWindowIcon(_window.get(), icon.get());
}

PixelSize Window::GetFrameSize() const
{
    const SDL_Rect viewport = GetViewport();
    return {viewport.w, viewport.h};
}

Vec2 Window::ToFramePixels(int x, int y) const
{
    int windowWidth = 1;
    int outputWidth = 1;
    SDL_GetWindowSize(_window.get(), &windowWidth, nullptr);
    SDL_GetRendererOutputSize(_output.get(), &outputWidth, nullptr);
    // Events count in window units but the viewport in output pixels, which differ on a dense
    // screen. With a window 800 wide, an output of 1600 and a viewport starting at 350, x = 400
    // becomes 800 and then 450. Points on the black bars fall outside the frame, even below zero.
    const SDL_Rect viewport = GetViewport();
    return Vec2(x, y) * (static_cast<float>(outputWidth) / static_cast<float>(windowWidth)) -
           Vec2(viewport.x, viewport.y);
}

void Window::Present(const DrawList& list)
{
    const SDL_Rect viewport = GetViewport();
    SDL_SetRenderDrawColor(_output.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport, so the bars are blackened along with the picture.
    SDL_RenderClear(_output.get());
    SDL_RenderSetViewport(_output.get(), &viewport);
    _renderer->Draw(list);
    SDL_RenderPresent(_output.get());
}

SDL_Rect Window::GetViewport() const
{
    PixelSize output;
    SDL_GetRendererOutputSize(_output.get(), &output.width, &output.height);
    // The tighter side decides. An output of 1920 by 1080 with proportions of 540 by 960 gives a
    // width of 607, a height of 1079 and a left bar of 656. At least one pixel remains each way,
    // however flat the output is.
    const int width = std::max(1, std::min(output.width, output.height * _proportions.width / _proportions.height));
    const int height = std::max(1, width * _proportions.height / _proportions.width);
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

} // namespace Zel::Engine
