#include "engine/app/refusal_box.h"

#include "engine/text/paragraph.h"
#include "support/text.h"

#include <SDL.h>
#include <utf8.h>

#include <algorithm>
#include <clocale>

#include <langinfo.h>

namespace Zel::Engine {

namespace {

// For a refusal that has none of its own.
constexpr const char* kUnexpectedError = "Игра столкнулась с ошибкой и закрылась.\n"
                                         "Запустите ее снова. Если ошибка повторится, переустановите игру.";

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

// The box takes its character set from the locale that the environment names, all of its parts at once: if any
// one of them is not installed, it stays in the plain C locale. There it draws nothing of a line with a single
// Russian letter in it.
void AskForUtf8()
{
    const std::string current = std::setlocale(LC_ALL, nullptr);
    const bool isUtf8 = std::setlocale(LC_ALL, "") && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_ALL, current.c_str());
    if (!isUtf8) {
        SDL_setenv("LC_ALL", "C.UTF-8", 1);
    }
}

std::string ToUtf8(std::u32string_view text)
{
    std::string encoded;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

// Lines of at most `width` letters. A word too long for a line begins on the line before, if there is room, and
// goes on over as many lines as it takes.
std::vector<std::u32string> BreakAt(const std::vector<std::u32string>& words, std::size_t width)
{
    std::vector<std::u32string> lines;
    for (std::u32string_view word : words) {
        const std::size_t room = lines.empty() ? 0 : width - std::min(width, lines.back().size() + 1);
        if (room > 0 && (word.size() <= room || word.size() > width)) {
            const std::size_t taken = std::min(room, word.size());
            lines.back() += U' ';
            lines.back() += word.substr(0, taken);
            word.remove_prefix(taken);
            if (word.empty()) {
                continue;
            }
        }
        do {
            lines.emplace_back(word.substr(0, width));
            word.remove_prefix(std::min(width, word.size()));
        } while (!word.empty());
    }
    return lines;
}

// Each paragraph in lines of its own, with a blank line between paragraphs.
std::string Wrap(const std::string& words)
{
    std::string wrapped;
    for (const std::string& paragraph : Reader::Utils::Split(words, '\n')) {
        wrapped += wrapped.empty() ? "" : "\n\n";
        const std::vector<std::string> lines = BreakIntoLines(paragraph, kLongestRefusalLine);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            wrapped += (i == 0 ? "" : "\n") + lines[i];
        }
    }
    return wrapped;
}

} // namespace

std::vector<std::string> BreakIntoLines(std::string_view paragraph, std::size_t longest)
{
    // Letters, not bytes: a folder's name may well be in Russian.
    std::vector<std::u32string> words;
    for (const std::string& word : Reader::Utils::Split(paragraph, ' ')) {
        words.push_back(DecodeUtf8(word));
    }
    // Even lines, but never so narrow that they break a word that would fit on a line of its own.
    std::size_t narrowest = 1;
    for (const std::u32string& word : words) {
        narrowest = word.size() <= longest ? std::max(narrowest, word.size()) : narrowest;
    }
    const std::size_t length = DecodeUtf8(paragraph).size();
    const std::size_t fewest = std::max<std::size_t>(1, (length + longest - 1) / longest);
    std::size_t width = std::clamp((length + fewest - 1) / fewest, narrowest, longest);
    std::vector<std::u32string> lines = BreakAt(words, width);
    while (lines.size() > fewest && width < longest) {
        lines = BreakAt(words, ++width);
    }
    std::vector<std::string> encoded;
    for (const std::u32string& line : lines) {
        encoded.push_back(ToUtf8(line));
    }
    return encoded;
}

void ShowRefusal(const std::string& title, const std::string& wordsForPlayer)
{
    if (HasDesktop()) {
        AskForUtf8();
        const std::string words = Wrap(wordsForPlayer.empty() ? kUnexpectedError : wordsForPlayer);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), words.c_str(), nullptr);
    }
}

} // namespace Zel::Engine
