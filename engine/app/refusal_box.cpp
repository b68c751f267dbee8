#include "engine/app/refusal_box.h"

#include "support/text.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace Zel::Engine {

namespace {

// The box does not wrap its text itself, and a long folder would take it past the edges of the screen.
constexpr std::size_t kLongestLine = 64;

std::string_view GetVariable(const char* name)
{
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

// Where the game's own window would show on a desktop.
bool HasDesktop()
{
    const std::string_view driver = GetVariable("SDL_VIDEODRIVER");
    const bool isShown = driver.empty() || driver.starts_with("x11") || driver.starts_with("wayland");
    return isShown && !(GetVariable("DISPLAY").empty() && GetVariable("WAYLAND_DISPLAY").empty());
}

// Broken at spaces into as few lines as the box can hold, of about the same length.
std::string Wrap(const std::string& text)
{
    const std::size_t lines = std::max<std::size_t>(1, (text.size() + kLongestLine - 1) / kLongestLine);
    const std::size_t width = (text.size() + lines - 1) / lines;
    std::string wrapped;
    std::size_t lineStart = 0;
    for (const std::string& word : Reader::Utils::Split(text, ' ')) {
        if (!wrapped.empty()) {
            const bool isFull = wrapped.size() - lineStart + 1 + word.size() > width;
            wrapped += isFull ? '\n' : ' ';
            lineStart = isFull ? wrapped.size() : lineStart;
        }
        wrapped += word;
    }
    return wrapped;
}

// The words of the line on stderr, as a sentence.
std::string ToSentence(std::string reason)
{
    if (!reason.empty() && reason.front() >= 'a' && reason.front() <= 'z') {
        reason.front() = static_cast<char>(reason.front() - 'a' + 'A');
    }
    return reason + '.';
}

} // namespace

void ShowRefusal(const std::string& title, const std::string& reason)
{
    if (HasDesktop()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrap(ToSentence(reason)).c_str(), nullptr);
    }
}

} // namespace Zel::Engine
