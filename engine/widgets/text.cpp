/*
 * Keeps a label and the widget around it at one size by passing changes of size across in both
 * directions.
 */
#include "engine/widgets/text.h"

namespace Zel::Engine {

Text::Text() : _label(create<Label>())
{
    AddChild(_label);
    SetSize(_label->GetSize());
}

void Text::OnSizeChanged()
{
    _label->SetSize(GetSize());
}

void Text::OnChildSizeChanged(Node& child)
{
    if (&child == _label) {
        SetSize(child.GetSize());
    }
}

BitmapLabel::BitmapLabel()
{
    constexpr Outline kOutline{kBlack, 3};
    GetLabel()->SetFont("Fonts/Black.ttf");
    GetLabel()->SetOutline(kOutline);
}

} // namespace Zel::Engine
