/*
 * Keeps an on/off state that each release flips, and shows it through the face and the children.
 * Every change of state or tint goes through ShowState, which also runs when the children change,
 * so that late additions match.
 */
#include "engine/widgets/check_box.h"

#include "engine/widgets/text.h"

namespace Zel::Engine {

void CheckBox::SetSelected(bool isSelected)
{
    _isSelected = isSelected;
    ShowState();
}

void CheckBox::SetSelectedTextTint(Color tint)
{
    _selectedTextTint = tint;
    ShowState();
}

void CheckBox::OnRelease()
{
    // The state and the looks change before the callback runs, so it sees the new ones.
    SetSelected(!_isSelected);
    Notify(_onEvent, std::ref(*this), _isSelected ? Event::Selected : Event::Unselected);
    Button::OnRelease();
}

Texture* CheckBox::GetFace() const
{
    return _isSelected && _selectedImage ? _selectedImage.get() : Button::GetFace();
}

void CheckBox::ShowState()
{
    for (Node* child : GetChildren()) {
        // The name is tested first, so a text named "On" or "Off" is shown or hidden but not
        // tinted.
        if (child->GetName() == "On") {
            child->SetVisible(_isSelected);
        } else if (child->GetName() == "Off") {
            child->SetVisible(!_isSelected);
        } else if (child == GetTitleLabel() || dynamic_cast<Text*>(child)) {
            child->SetTint(_isSelected ? _selectedTextTint : kWhite);
        }
    }
}

} // namespace Zel::Engine
