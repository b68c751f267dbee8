#pragma once

#include "screens/bubbles/text_bubble.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zel::UI {

// A picture that a text asks for with '%' and a letter.
struct RichTextSymbol {
    std::string frame;
    char16_t character = 0;

    // Null when the picture is missing.
    Engine::Node* CreateSymbol() const;
};

// Turns the markers of a text into placeholders and the pictures that will stand in for them.
class RichTextFormatter {
public:
    // The place of a placeholder, in UTF-16 code units, and its picture.
    using Symbol = std::pair<unsigned, Engine::Node*>;

    struct Result {
        std::vector<Symbol> symbols;
        std::string text;
    };

    explicit RichTextFormatter(std::vector<RichTextSymbol> symbols) : _symbols(std::move(symbols)) {}

    // A marker without a picture stays as it is written.
    Result Format(const std::string& text) const;
    Engine::Node* CreateSymbol(char16_t character) const;

private:
    std::vector<RichTextSymbol> _symbols;
};

// A bubble with small pictures among its letters.
class RichTextBubble final : public TextBubble {
public:
    explicit RichTextBubble(std::shared_ptr<RichTextFormatter> formatter) : _formatter(std::move(formatter)) {}

    void OnLoad() override;
    void SetText(const std::string& text) override;

private:
    void ClearSymbols() { _symbolLayer->RemoveAllChildren(); }
    void SetSymbol(const RichTextFormatter::Symbol& symbol);
    void ClearLetter(unsigned index) { GetRawLabel()->HideLetter(index); }

    std::shared_ptr<RichTextFormatter> _formatter;
    Engine::RefPtr<Engine::Node> _symbolLayer;
};

} // namespace Zel::UI
