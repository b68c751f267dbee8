#include "engine/app/refusal_box.h"

#include "engine/text/paragraph.h"
#include "support/text.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <vector>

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

// Letters, not bytes: a folder's name may well be in Russian.
std::size_t CountCharacters(std::string_view text)
{
    return DecodeUtf8(text).size();
}

// Broken at spaces so that no line is longer than `width`, where the words allow.
std::vector<std::string> BreakAt(const std::vector<std::string>& words, std::size_t width)
{
    std::vector<std::string> lines;
    std::size_t lineLength = 0;
    for (const std::string& word : words) {
        const std::size_t wordLength = CountCharacters(word);
        if (lines.empty() || lineLength + 1 + wordLength > width) {
            lines.push_back(word);
            lineLength = wordLength;
        } else {
            lines.back() += ' ' + word;
            lineLength += 1 + wordLength;
        }
    }
    return lines;
}

// In as few lines as the box can hold, of about the same length.
std::string Wrap(const std::string& text)
{
    const std::vector<std::string> words = Reader::Utils::Split(text, ' ');
    const std::size_t length = CountCharacters(text);
    const std::size_t fewest = std::max<std::size_t>(1, (length + kLongestLine - 1) / kLongestLine);
    std::size_t width = (length + fewest - 1) / fewest;
    std::vector<std::string> lines = BreakAt(words, width);
    while (lines.size() > fewest && width < kLongestLine) {
        lines = BreakAt(words, ++width);
    }
    std::string wrapped = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        wrapped += '\n' + lines[i];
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
