#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zel::Engine {

using GlyphId = std::uint32_t;

// The coverage of one glyph, a byte a pixel, top row first. `left` and `top` lead from the pen to its corner, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// A typeface. Its metrics are fractions of the font size, so text is laid out the same in a window of any size.
class Font {
public:
    // Loads a font once and keeps it. Null for a missing or damaged file.
    static const Font* Find(const std::string& name);

    ~Font();

    float GetAscent() const { return _ascent; }
    float GetCapHeight() const { return _capHeight; }
    float GetLineHeight() const { return _lineHeight; }

    bool HasGlyph(char32_t character) const;
    // The replacement glyph for a character that the font lacks.
    GlyphId GetGlyph(char32_t character) const;
    float GetAdvance(GlyphId glyph) const;
    float GetKerning(char32_t left, char32_t right) const;

    // All in pixels. `outline` thickens the glyph on every side; `shift` moves it right by part of a pixel.
    GlyphBitmap Rasterize(GlyphId glyph, float size, float outline, float shift) const;

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> _face;
    float _ascent = 0;
    float _capHeight = 0;
    float _lineHeight = 0;
};

} // namespace Zel::Engine
