/*
 * Puts small pictures in place of the markers in a text. The formatter swaps each marker it has a
 * picture for with a padded letter and notes that letter's index. The bubble sets the resulting
 * text first, because only then can the label tell where the letter stands, and then centers the
 * picture there and hides the letter.
 */
#include "screens/bubbles/rich_text.h"

#include "engine/nodes/sprite.h"

#include <utf8.h>

namespace Zel::UI {

namespace {

constexpr char16_t kMarkerSign = u'%';
constexpr std::size_t kMarkerLength = 2;
// The picture covers the middle letter; the blanks keep its neighbours clear of it.
constexpr std::u16string_view kPlaceholder = u" @ ";

} // namespace

Engine::Node* RichTextSymbol::CreateSymbol() const
{
    auto* sprite = Engine::create<Engine::Sprite>(frame);
    sprite->SetAnchor({0.5f, 0.5f});
    return sprite->GetTexture() ? sprite : nullptr;
}

RichTextFormatter::Result RichTextFormatter::Format(const std::string& text) const
{
    Result result;
    // Invalid bytes are replaced first, because the conversion to UTF-16 throws on them.
    std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
    std::size_t marker = units.find(kMarkerSign);
    // A sign at the very end has no letter after it and stays as text.
    while (marker != std::u16string::npos && marker + 1 < units.size()) {
        Engine::Node* picture = CreateSymbol(units[marker + 1]);
        if (picture) {
            units.replace(marker, kMarkerLength, kPlaceholder);
            // In "ab%cd" the marker is at 2; the text becomes "ab @ d", the letter to cover is at
            // 3, and the search goes on from 5.
            result.symbols.emplace_back(marker + 1, picture);
        }
        marker = units.find(kMarkerSign, marker + (picture ? kPlaceholder.size() : kMarkerLength));
    }
    result.text = utf8::utf16to8(units);
    return result;
}

Engine::Node* RichTextFormatter::CreateSymbol(char16_t character) const
{
    for (const RichTextSymbol& symbol : _symbols) {
        if (symbol.character == character) {
            return symbol.CreateSymbol();
        }
    }
    return nullptr;
}

void RichTextBubble::OnLoad()
{
    TextBubble::OnLoad();
    if (Engine::Label* label = GetRawLabel()) {
        _symbolLayer = Engine::create<Engine::Node>();
        label->AddChild(_symbolLayer);
    }
}

void RichTextBubble::SetText(const std::string& text)
{
    // Without a label, or before OnLoad, there is no layer and the text is dropped.
    if (!_symbolLayer) {
        return;
    }
    ClearSymbols();
    const auto formatted = _formatter->Format(text);
    TextBubble::SetText(formatted.text);
    for (const auto& symbol : formatted.symbols) {
        SetSymbol(symbol);
    }
}

void RichTextBubble::SetSymbol(const RichTextFormatter::Symbol& symbol)
{
    const auto [index, picture] = symbol;
    if (const auto center = GetRawLabel()->GetLetterCenter(index)) {
        picture->SetPosition(*center);
        _symbolLayer->AddChild(picture);
        ClearLetter(index);
    }
}

} // namespace Zel::UI
