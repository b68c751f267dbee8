/*
 * Runs a private Xvfb server and lets tests find, look at and operate the windows of programs that
 * appear on it. The constructor starts the server, learns its number and opens one Xlib
 * connection, which the methods share for finding windows, reading pixels and asking a window to
 * close. Mouse, size and visibility changes go through xdotool, started anew each time with the
 * same DISPLAY variable. Pictures from the screen and from drawn text pass through one conversion,
 * so tests can compare them. The connection has to close before the server stops.
 */
#include "tests/desktop/virtual_display.h"

#include "engine/platform/handle.h"

#include <clocale>
#include <csignal>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Zel::Testing {

using std::to_string;

// Defined here so that the header needs nothing from Xlib, whose macros include common words such
// as None and Success.
struct VirtualDisplay::Connection {
    Engine::Handle<Display, XCloseDisplay> display;
};

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"})
{
    // The server picks a free number and prints it when it is ready.
    Eventually([this] { return _server.GetOutput().ends_with('\n') || _server.HasEnded(); });
    if (_server.HasEnded()) {
        throw std::runtime_error("Xvfb does not start: " + _server.GetErrors());
    }
    // The line end awaited above shows that the number is complete: "12\n" gives the name ":12"
    // and the variable "DISPLAY=:12".
    const std::string name = ':' + to_string(std::stoi(_server.GetOutput()));
    _variable = "DISPLAY=" + name;
    // A window may go between the question about it and the answer, which is no reason to end the tests.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    _connection = std::make_unique<Connection>();
    _connection->display.reset(XOpenDisplay(name.c_str()));
    if (!_connection->display) {
        throw std::runtime_error("cannot connect to display " + name);
    }
}

VirtualDisplay::~VirtualDisplay()
{
    // Goes first, because Xlib ends the whole process by default when it finds its server gone.
    _connection.reset();
    // Asked politely, it removes its socket.
    _server.Signal(SIGTERM);
    Eventually([this] { return _server.HasEnded(); });
}

namespace {

// The title in UTF-8, as programs of today set it, or else in the old way.
std::string GetTitle(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long length = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The limit of 1024 counts units of four bytes, so up to 4096 bytes of title are read. A
    // window without this property also answers Success but leaves data null, and then the older
    // name is asked for.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &length, &remaining,
                           &data) == Success &&
        data) {
        title.assign(reinterpret_cast<const char*>(data), length);
        XFree(data);
    } else if (char* name = nullptr; XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// Takes the image, which may be missing.
Engine::Bitmap ToBitmap(XImage* image)
{
    if (!image) {
        return {};
    }
    Engine::Bitmap picture({image->width, image->height});
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            // Red, green and blue lie in the low 24 bits of the pixel, and the cast cuts off all
            // above the lowest eight: 0xFF8000 becomes 255, 128, 0.
            const auto part = [pixel = XGetPixel(image, x, y)](int shift) { return std::uint8_t(pixel >> shift); };
            picture.GetRow(y)[x] = {part(16), part(8), part(0)};
        }
    }
    // Frees the pixels along with the image, so it has to follow the copying.
    XDestroyImage(image);
    return picture;
}

} // namespace

std::vector<VirtualDisplay::WindowId> VirtualDisplay::FindWindows(const std::string& title) const
{
    Display* display = _connection->display.get();
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<WindowId> found;
    // Lists the direct children of the root window, from the lowest in the stack to the topmost.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return found;
    }
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // A window that has gone since the listing gives zero here and is skipped before its unset
        // attributes are read. One that is unmapped is not viewable and is left out as well.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            GetTitle(display, children[i]) == title) {
            found.push_back(children[i]);
        }
    }
    XFree(children);
    return found;
}

std::optional<VirtualDisplay::WindowId> VirtualDisplay::FindWindow(const std::string& title) const
{
    // When several windows share the title, this is the lowest in the stack.
    const std::vector<WindowId> found = FindWindows(title);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

Engine::Bitmap VirtualDisplay::Look(WindowId window) const
{
    Display* display = _connection->display.get();
    XWindowAttributes place{};
    // Reads from the root window, so whatever covers the window is in the picture too. XGetImage
    // refuses a rectangle that leaves the screen: a window 270 wide at x = 600 ends at 870, past
    // 800, and gives an empty picture.
    return ToBitmap(XGetWindowAttributes(display, window, &place)
                        ? XGetImage(display, place.root, place.x, place.y, static_cast<unsigned>(place.width),
                                    static_cast<unsigned>(place.height), AllPlanes, ZPixmap)
                        : nullptr);
}

Engine::Bitmap VirtualDisplay::Write(const std::string& words) const
{
    // The fonts that the desktop's simple box asks for, as a UTF-8 locale finds them.
    constexpr const char* kBoxFonts = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";
    Display* display = _connection->display.get();
    // Copied into a string, since the next setlocale may overwrite the text behind the pointer.
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    char** missing = nullptr;
    int missingCount = 0;
    char* fallback = nullptr;
    // Xlib picks the character sets from the current locale, so the UTF-8 one must be set by now.
    // Sets without a font are listed in missing, which is ours to free and is no failure by
    // itself.
    XFontSet fonts = XCreateFontSet(display, kBoxFonts, &missing, &missingCount, &fallback);
    if (missing) {
        XFreeStringList(missing);
    }
    if (!fonts) {
        // The locale belongs to the whole process, so it is put back on this way out too.
        std::setlocale(LC_CTYPE, locale.c_str());
        throw std::runtime_error(std::string("the display has no fonts for ") + kBoxFonts);
    }
    // Counts bytes, not letters: "Игры" is 8.
    const int length = static_cast<int>(words.size());
    XRectangle ink{};
    XRectangle logical{};
    Xutf8TextExtents(fonts, words.data(), length, &ink, &logical);
    const Window root = DefaultRootWindow(display);
    const Pixmap canvas = XCreatePixmap(display, root, logical.width, logical.height,
                                        static_cast<unsigned>(DefaultDepth(display, DefaultScreen(display))));
    GC pen = XCreateGC(display, canvas, 0, nullptr);
    XSetForeground(display, pen, BlackPixel(display, DefaultScreen(display)));
    // A new pixmap holds undefined pixels, so all of it is painted black first.
    XFillRectangle(display, canvas, pen, 0, 0, logical.width, logical.height);
    XSetForeground(display, pen, WhitePixel(display, DefaultScreen(display)));
    // The extents are measured from the start of the baseline, so logical.y is negative: at -12
    // the baseline goes to row 12 and the text's top to row 0.
    Xutf8DrawString(display, canvas, fonts, pen, -logical.x, -logical.y, words.data(), length);
    Engine::Bitmap picture =
        ToBitmap(XGetImage(display, canvas, 0, 0, logical.width, logical.height, AllPlanes, ZPixmap));
    XFreeGC(display, pen);
    XFreePixmap(display, canvas);
    XFreeFontSet(display, fonts);
    std::setlocale(LC_CTYPE, locale.c_str());
    return picture;
}

void VirtualDisplay::Click(WindowId window, Engine::Vec2 place) const
{
    // Both steps go in one run, so the click follows the move. Coordinates count from the window's
    // corner and lose their fraction.
    RunXdotool({"mousemove", "--window", to_string(window), to_string(static_cast<int>(place.x)),
                to_string(static_cast<int>(place.y)), "click", "1"});
}

void VirtualDisplay::Resize(WindowId window, Engine::PixelSize size) const
{
    // Moved to the corner first, so that a window up to 800x600 lies wholly on the screen and Look
    // can read it.
    RunXdotool({"windowmove", to_string(window), "0", "0", "windowsize", to_string(window), to_string(size.width),
                to_string(size.height)});
}

void VirtualDisplay::Minimise(WindowId window) const
{
    RunXdotool({"windowunmap", to_string(window)});
}

void VirtualDisplay::Restore(WindowId window) const
{
    RunXdotool({"windowmap", to_string(window)});
}

void VirtualDisplay::Close(WindowId window) const
{
    Display* display = _connection->display.get();
    XEvent request{};
    request.xclient = {.type = ClientMessage,
                       .window = window,
                       .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                       .format = 32};
    // This message asks the program to close its window and leaves it time to save, where
    // destroying the window would not.
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &request);
    // No answer is awaited, so without the flush the request could stay in Xlib's buffer.
    XFlush(display);
}

std::string VirtualDisplay::RunXdotool(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), "xdotool");
    Process xdotool(arguments, {_variable});
    // Waiting keeps commands in the order of the calls.
    xdotool.Wait();
    return xdotool.GetOutput();
}

} // namespace Zel::Testing
