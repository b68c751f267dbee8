#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zel::Engine {

// The box does not wrap its words itself, and a longer line would take it past the edges of a small screen.
constexpr std::size_t kLongestRefusalLine = 64;

// Tells why the game ends to a player who started it from the desktop, where nobody reads stderr: a box with the
// words for the player, which waits until it is closed. Where nobody could close it (no display, or a video driver
// that shows nothing, as in tests) it returns at once, and so it does when the desktop cannot show it. Without words
// of its own the refusal is told as an unexpected error.
void ShowRefusal(const std::string& title, const std::string& wordsForPlayer);

// A paragraph in as few lines of at most `longest` letters as it takes, of about the same length. Lines break at
// spaces, and inside a word, such as a folder's name, that would not fit on a line.
std::vector<std::string> BreakIntoLines(std::string_view paragraph, std::size_t longest);

} // namespace Zel::Engine
