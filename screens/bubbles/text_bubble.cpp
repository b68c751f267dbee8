#include "screens/bubbles/text_bubble.h"

#include "scene/node_lookup.h"

namespace Zel::UI {

void TextBubble::OnLoad()
{
    _label = Kovo::GetChildByNameRecursive<Engine::Text>(this, "Label");
    auto* panel = _label ? dynamic_cast<Engine::Layout*>(_label->GetParent()) : nullptr;
    if (!panel) {
        return;
    }
    const Engine::Size room = panel->GetSize();
    const Engine::Rect text = _label->GetBounds();
    _box.emplace(panel, Kovo::BoxLayout::Type::Vertical);
    _box->margin = {text.Left(), room.height - text.Top(), room.width - text.Right(), text.Bottom()};

    // From here on the panel follows the label, not the other way round.
    _label->SetLayoutRule({});
    GetRawLabel()->SetOverflow(Engine::Overflow::GrowHeight);
    FitToText();
}

void TextBubble::SetText(const std::string& text)
{
    if (_label) {
        _label->SetText(text);
        FitToText();
    }
}

// The bubble grows with its panel, so that what is tied to its edges (the tail, the speaker) moves along.
void TextBubble::FitToText()
{
    if (_box) {
        const float aroundPanel = GetSize().height - _box->layout->GetSize().height;
        _box->DoLayout();
        SetSize({GetSize().width, _box->layout->GetSize().height + aroundPanel});
    }
}

} // namespace Zel::UI
