/*
 * Decodes UTF-8 into code points and breaks them into lines, giving each character a place. Set
 * makes one letter per character, then calls SetLine until the text is used up; each call stores
 * one line width and returns where the next line begins. When a letter passes the width, WrapLine
 * ends the line at the last break, and the next SetLine places the letters after it afresh.
 */
#include "engine/text/paragraph.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace Zel::Engine {
namespace {

// A text must fit a box of its own measured width, whatever the rounding.
constexpr float kWidthTolerance = 0.001f;

bool IsControl(char32_t character)
{
    return character < U' ';
}

// A dash stays with the word before it, and a minus with its number.
bool MayBreakBefore(std::u32string_view text, std::size_t index)
{
    // Needs an index of at least 1. "well-known" may break after its hyphen, but "a -5" only
    // before the minus, because a space precedes it.
    if (text[index] == U' ' || text[index] == U'—') {
        return false;
    }
    return text[index - 1] == U' ' || (text[index - 1] == U'-' && index >= 2 && text[index - 2] > U' ');
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    constexpr char32_t kReplacementCharacter = 0xFFFD;
    std::u32string result;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(result));
        next = invalid;
        if (next != text.end()) {
            result += kReplacementCharacter;
            // Skipping the continuation bytes left over from a broken sequence makes it yield one
            // replacement character, not one per byte.
            next = std::find_if(next + 1, text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
        }
    }
    return result;
}

void Paragraph::Set(std::u32string_view text, const Font& font, float maxWidth)
{
    Clear();
    _letters.resize(text.size());
    for (std::size_t start = 0; start < text.size();) {
        start = SetLine(text, start, font, maxWidth);
    }
}

void Paragraph::Clear()
{
    _letters.clear();
    _lineWidths.clear();
    _hasBrokenWord = false;
}

float Paragraph::GetWidth() const
{
    return _lineWidths.empty() ? 0 : *std::max_element(_lineWidths.begin(), _lineWidths.end());
}

std::size_t Paragraph::SetLine(std::u32string_view text, std::size_t start, const Font& font, float maxWidth)
{
    float pen = 0;
    std::size_t wordStart = start;
    std::size_t index = start;
    while (index < text.size()) {
        const char32_t character = text[index];
        // The width of a line is stored only when it ends, so the count so far is the index of the
        // current line.
        Letter& letter = _letters[index] = {.x = pen, .line = _lineWidths.size()};
        if (!IsControl(character)) {
            letter.glyph = font.GetGlyph(character);
            letter.advance = font.GetAdvance(letter.glyph);
            letter.isDrawn = character != U' ';
            if (index > start) {
                letter.x += font.GetKerning(text[index - 1], character);
                wordStart = MayBreakBefore(text, index) ? index : wordStart;
            }
        }

        pen = letter.x + letter.advance;
        // Spaces may hang over the edge without wrapping. The first letter is never wrapped, so
        // each line takes at least one character and Set comes to an end even at a width of 0.
        if (letter.isDrawn && index > start && pen > maxWidth + kWidthTolerance) {
            _hasBrokenWord |= wordStart == start;
            return WrapLine(start, wordStart == start ? index : wordStart);
        }
        ++index;
        if (character == U'\n') {
            break;
        }
    }
    // Hanging spaces do not widen the line: with a pen at 5.6 and a maximum of 5 it counts as 5. A
    // first letter wider than the maximum still counts in full.
    _lineWidths.push_back(std::min(pen, std::max(maxWidth, _letters[start].advance)));
    return index;
}

std::size_t Paragraph::WrapLine(std::size_t start, std::size_t end)
{
    std::size_t last = end - 1;
    while (last > start && !_letters[last].isDrawn) {
        --last;
    }
    _lineWidths.push_back(_letters[last].x + _letters[last].advance);
    return end;
}

} // namespace Zel::Engine
