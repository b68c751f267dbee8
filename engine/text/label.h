#pragma once

#include "engine/core/node.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/paragraph.h"

#include <optional>

namespace Zel::Engine {

// What gives way when a text and its box differ in size.
enum class Overflow {
    Resize,     // the box takes the size of the text, which does not wrap
    Wrap,       // neither: the text wraps at the box's width and may run over its height
    Shrink,     // the text wraps, and gets smaller until it fits
    GrowHeight, // the text wraps, and the box takes its height
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

struct Outline {
    Color color = kBlack;
    float width = 0; // no outline at 0
};

// Draws a text. Its size and the places of its letters are right as soon as any setter returns.
class Label : public Node {
public:
    static constexpr const char* kDefaultFont = "Fonts/Regular.ttf";

    Label();

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    // With a missing font the label shows nothing.
    const Font* GetFont() const { return _font; }
    void SetFont(const std::string& name);
    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float points);
    float GetShownFontSize() const { return _shownFontSize; } // after shrinking

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Outline GetOutline() const { return _outline; }
    void SetOutline(Outline outline);

    void SetOverflow(Overflow overflow);
    void SetAlignment(HorizontalAlignment alignment);
    void SetAlignment(VerticalAlignment alignment);

    // In points at the present font size; both follow it when it changes. Capitals stand in the middle of a line,
    // whatever its height. The spacing is the gap between two lines.
    float GetLineHeight() const { return GetRelativeLineHeight() * _fontSize; }
    void SetLineHeight(float points);
    float GetLineSpacing() const { return _lineSpacing * _fontSize; }
    void SetLineSpacing(float points);
    std::size_t GetLineCount() const { return _paragraph.GetLineCount(); }

    // The room that the text takes up, which may be more or less than the box.
    Size GetTextSize() const { return _textSize; }

    // Letters are counted in UTF-16 code units. A hidden letter keeps its room, for a picture to stand in, until
    // the text changes.
    std::optional<Vec2> GetLetterCenter(std::size_t index) const;
    void HideLetter(std::size_t index);

protected:
    void OnSizeChanged() override;
    void Draw(DrawList& list, const DrawState& state) override;

private:
    float GetRelativeLineHeight() const;
    std::size_t ToCharacterIndex(std::size_t codeUnitIndex) const;
    void Typeset();
    void TypesetAt(float fontSize);
    Vec2 GetPen(const Paragraph::Letter& letter) const;
    void CollectGlyphs(GlyphAtlas& atlas, std::vector<GlyphAtlas::Entry>& glyphs, float outline) const;

    std::string _text;
    std::u32string _characters;
    std::vector<bool> _isHidden;
    const Font* _font;
    float _fontSize = 28;
    float _shownFontSize = _fontSize;
    Color _color;
    Outline _outline;
    Overflow _overflow = Overflow::Resize;
    HorizontalAlignment _horizontal = HorizontalAlignment::Left;
    VerticalAlignment _vertical = VerticalAlignment::Center;
    std::optional<float> _lineHeight; // this and the spacing are fractions of the font size
    float _lineSpacing = 0;

    Paragraph _paragraph;
    Size _textSize;
    bool _isTypesetting = false;
    unsigned _atlasEdition = 0; // the one that the glyphs were collected from; 0 when they are stale
    std::vector<GlyphAtlas::Entry> _outlineGlyphs;
    std::vector<GlyphAtlas::Entry> _fillGlyphs;
};

} // namespace Zel::Engine
