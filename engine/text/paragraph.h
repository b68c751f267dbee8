#pragma once

#include "engine/text/font.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zel::Engine {

// Each invalid sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

// A text broken into lines, with a place for each of its characters. Lengths are fractions of the font size.
class Paragraph {
public:
    struct Letter {
        GlyphId glyph = 0;
        // From the start of its line.
        float x = 0;
        float advance = 0;
        std::size_t line = 0;
        bool isDrawn = false;
    };

    // Lines break at line feeds and, to keep within `maxWidth`, after spaces and hyphens. Spaces at the end of a
    // wrapped line take no room.
    void Set(std::u32string_view text, const Font& font, float maxWidth);
    void Clear();

    const std::vector<Letter>& GetLetters() const { return _letters; }
    std::size_t GetLineCount() const { return _lineWidths.size(); }
    float GetLineWidth(std::size_t line) const { return _lineWidths[line]; }
    float GetWidth() const;
    // True when a word was too long for a line of its own.
    bool HasBrokenWord() const { return _hasBrokenWord; }

private:
    // Places the line that begins at `start` and returns where the next one does.
    std::size_t SetLine(std::u32string_view text, std::size_t start, const Font& font, float maxWidth);
    std::size_t WrapLine(std::size_t start, std::size_t end);

    std::vector<Letter> _letters;
    std::vector<float> _lineWidths;
    bool _hasBrokenWord = false;
};

} // namespace Zel::Engine
