/*
 * Lays out a text in its box and draws it from the glyph atlas. Setters that affect the layout run
 * Typeset; those that change just the look or the position set `_atlasEdition` to 0, which makes
 * the next Draw collect the glyphs again. Paragraph works in fractions of the font size, GetPen
 * turns these into points, and CollectGlyphs fits the points to pixels. The collected glyphs are
 * reused until the label changes or the atlas starts a new edition.
 */
#include "engine/text/label.h"

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "support/saturate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zel::Engine {
namespace {

constexpr float kMinFontSize = 1;
// Shrinking tries every size, and a glyph is drawn whole before the atlas can refuse it.
constexpr float kMaxFontSize = 400;
constexpr float kMaxOutlineWidth = 40;
constexpr float kMinShrunkFontSize = 10;
constexpr char32_t kLastSingleUnitCharacter = 0xFFFF;

// The share of the spare room that comes before the text.
template <class Alignment>
float LeadingShare(Alignment alignment)
{
    // Depends on the enumerators' values: 0 puts none of the room before the text, 1 half and 2
    // all of it.
    return static_cast<float>(alignment) / 2;
}

float SnapToPixel(float points, float pixelsPerPoint)
{
    return std::round(points * pixelsPerPoint) / pixelsPerPoint;
}

void DrawGlyphs(DrawList& list, DrawState state, const std::vector<GlyphAtlas::Entry>& glyphs, Color color)
{
    // Glyphs are white, so a grey colour does without a grey copy of the atlas.
    if (std::exchange(state.isGrey, false)) {
        color = Greyed(color);
    }
    for (const auto& glyph : glyphs) {
        list.AddQuad(glyph.page, state, glyph.place, glyph.uv, color);
    }
}

} // namespace

Label::Label() : _font(Font::Find(kDefaultFont))
{
    Typeset();
}

void Label::SetText(std::string_view text)
{
    _text = text;
    _characters = DecodeUtf8(_text);
    // CollectGlyphs indexes this list by letter, so it is resized with the characters. Letters
    // hidden in the earlier text show again.
    _isHidden.assign(_characters.size(), false);
    Typeset();
}

void Label::SetFont(const std::string& name)
{
    _font = Font::Find(name);
    Typeset();
}

void Label::SetFontSize(float points)
{
    // The comparison is written so that NaN also ends at the minimum. The size is a divisor
    // elsewhere and must stay above 0.
    _fontSize = points > kMinFontSize ? std::min(points, kMaxFontSize) : kMinFontSize;
    Typeset();
}

void Label::SetOutline(Outline outline)
{
    _outline = {outline.color, std::min(outline.width, kMaxOutlineWidth)};
    // Atlases handed out by ForScale count from 1, so 0 matches none of them.
    _atlasEdition = 0;
}

void Label::SetOverflow(Overflow overflow)
{
    _overflow = overflow;
    Typeset();
}

void Label::SetAlignment(HorizontalAlignment alignment)
{
    _horizontal = alignment;
    _atlasEdition = 0;
}

void Label::SetAlignment(VerticalAlignment alignment)
{
    _vertical = alignment;
    _atlasEdition = 0;
}

float Label::GetRelativeLineHeight() const
{
    return _lineHeight.value_or(_font ? _font->GetLineHeight() : 0);
}

void Label::SetLineHeight(float points)
{
    // Stored relative to the font size, so it follows later changes and shrinking: 30 points at
    // size 20 is 1.5, which gives 60 points at size 40.
    _lineHeight = points / _fontSize;
    Typeset();
}

void Label::SetLineSpacing(float points)
{
    _lineSpacing = points / _fontSize;
    Typeset();
}

// Callers count in UTF-16 units, the label in whole characters. If the second of three characters
// takes two units, unit 3 is character 2. An index past the end gives the number of characters,
// which callers reject.
std::size_t Label::ToCharacterIndex(std::size_t codeUnitIndex) const
{
    std::size_t index = 0;
    for (std::size_t units = 0; units < codeUnitIndex && index < _characters.size(); ++index) {
        units += _characters[index] > kLastSingleUnitCharacter ? 2 : 1;
    }
    return index;
}

std::optional<Vec2> Label::GetLetterCenter(std::size_t index) const
{
    index = ToCharacterIndex(index);
    // Also covers a label without a font, whose paragraph is cleared, so `_font` isn't read below.
    if (index >= _paragraph.GetLetters().size()) {
        return std::nullopt;
    }
    const auto& letter = _paragraph.GetLetters()[index];
    return GetPen(letter) + Vec2{letter.advance, _font->GetCapHeight()} * (_shownFontSize / 2);
}

void Label::HideLetter(std::size_t index)
{
    index = ToCharacterIndex(index);
    if (index < _isHidden.size()) {
        _isHidden[index] = true;
        _atlasEdition = 0;
    }
}

void Label::OnSizeChanged()
{
    // Typeset may set the size itself, and typesetting again from here would recurse.
    if (!_isTypesetting) {
        Typeset();
    }
}

void Label::Typeset()
{
    _atlasEdition = 0;
    TypesetAt(_fontSize);
    const auto overflows = [this] { return _paragraph.HasBrokenWord() || _textSize.height > GetSize().height; };
    // Goes down a point at a time until the text fits or the size is 10 or less; from 10.5 it
    // still tries 9.5. Empty text is left out, since a smaller size has nothing to fit.
    while (_overflow == Overflow::Shrink && !_characters.empty() && _shownFontSize > kMinShrunkFontSize &&
           overflows()) {
        TypesetAt(_shownFontSize - 1);
    }

    _isTypesetting = true;
    if (_overflow == Overflow::Resize) {
        SetSize(_textSize);
    } else if (_overflow == Overflow::GrowHeight) {
        SetSize({GetSize().width, _textSize.height});
    }
    _isTypesetting = false;
}

void Label::TypesetAt(float fontSize)
{
    _shownFontSize = fontSize;
    const float width = _overflow == Overflow::Resize ? std::numeric_limits<float>::infinity() : GetSize().width;
    if (_font) {
        // The paragraph measures in font sizes: a box of 200 points at size 20 is 10 wide. With
        // Overflow::Resize the width is infinite, so the box doesn't limit the lines.
        _paragraph.Set(_characters, *_font, width / fontSize);
    } else {
        _paragraph.Clear();
    }
    // An empty text is as high as one line, so that what is laid out around it does not jump.
    const float lines = std::max(1.f, static_cast<float>(GetLineCount()));
    // Spacing goes between lines, not after the last. Three lines of 1.2 with a spacing of 0.1 at
    // size 20 are (3.6 + 0.2) * 20 = 76 points high.
    _textSize = {_paragraph.GetWidth() * fontSize,
                 (lines * GetRelativeLineHeight() + (lines - 1) * _lineSpacing) * fontSize};
}

// Gives the letter's place on the baseline, in points with y up. Capitals are centred in their
// line: with a line height of 1.2, capitals of 0.7 and size 20, the first baseline is 19 points
// below the top of the text, leaving 5 points above and below a capital. Text larger than the box
// makes the spare room negative, so it sticks out by the same shares.
Vec2 Label::GetPen(const Paragraph::Letter& letter) const
{
    const Size box = GetSize();
    const float lineHeight = GetRelativeLineHeight();
    const float left = (box.width - _paragraph.GetLineWidth(letter.line) * _shownFontSize) * LeadingShare(_horizontal);
    const float top = box.height - (box.height - _textSize.height) * LeadingShare(_vertical);
    const float depth =
        static_cast<float>(letter.line) * (lineHeight + _lineSpacing) + (lineHeight + _font->GetCapHeight()) / 2;
    return {left + letter.x * _shownFontSize, top - depth * _shownFontSize};
}

void Label::CollectGlyphs(GlyphAtlas& atlas, std::vector<GlyphAtlas::Entry>& glyphs, float outline) const
{
    const float scale = atlas.GetPixelsPerPoint();
    const auto& letters = _paragraph.GetLetters();
    for (std::size_t index = 0; index < letters.size(); ++index) {
        if (!letters[index].isDrawn || _isHidden[index]) {
            continue;
        }
        const Vec2 pen = GetPen(letters[index]);
        // Splits the pen into a whole pixel and a phase: 10.3 points at a scale of 2 is pixel
        // 20.6, so column 20 and phase 2 of 4. Rounding down keeps the phase from being negative
        // for a pen left of the box.
        const float column = std::floor(pen.x * scale);
        const int phase = Saturate<int>((pen.x * scale - column) * GlyphAtlas::kPhases);
        // Taken as a copy, because the place is moved below and the atlas's entry is shared.
        GlyphAtlas::Entry glyph = atlas.Find({_font, letters[index].glyph, _shownFontSize, outline, phase});
        if (glyph.page) {
            glyph.place.origin += Vec2{column / scale, SnapToPixel(pen.y, scale)};
            glyphs.push_back(glyph);
        }
    }
}

void Label::Draw(DrawList& list, const DrawState& state)
{
    const float scale = list.GetPixelsPerPoint();
    GlyphAtlas& atlas = GlyphAtlas::ForScale(scale);
    // Stores the current edition and compares the earlier one with it in a single step, so both a
    // changed label and a fresh atlas lead to new glyphs.
    if (std::exchange(_atlasEdition, atlas.GetEdition()) != atlas.GetEdition()) {
        _outlineGlyphs.clear();
        _fillGlyphs.clear();
        if (_outline.width > 0) {
            // The outline shrinks with the text: a width of 4 at size 40 becomes 2 when the text
            // is shown at 20.
            CollectGlyphs(atlas, _outlineGlyphs, _outline.width * _shownFontSize / _fontSize);
        }
        CollectGlyphs(atlas, _fillGlyphs, 0);
    }

    DrawState snapped = state;
    Vec2& origin = snapped.transform.origin;
    // The glyphs were fitted to pixels relative to the label's origin, so the origin must stand on
    // a pixel too or they would blur.
    origin = {SnapToPixel(origin.x, scale), SnapToPixel(origin.y, scale)};
    // All outlines go under all fills, so a letter's outline can't cover its neighbour.
    DrawGlyphs(list, snapped, _outlineGlyphs, _outline.color);
    DrawGlyphs(list, snapped, _fillGlyphs, _color);
}

} // namespace Zel::Engine
