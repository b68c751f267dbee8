/*
 * Swaps the picture on the home button when a layer changes its section, showing the arrow for any
 * section but the profile.
 */
#include "screens/sections/home_button.h"

#include "scene/node_lookup.h"
#include "screens/sections/main_sections.h"

namespace Zel::UI {

void HomeButton::OnLoad()
{
    _normalIcon = Kovo::GetChildByNameRecursive(this, "NormalIcon");
    _arrowIcon = Kovo::GetChildByNameRecursive(this, "ArrowIcon");
}

void HomeButton::SetStyle(bool isArrow)
{
    // Both pictures switch or neither does, so a lone one is never hidden.
    if (_normalIcon && _arrowIcon) {
        _normalIcon->SetVisible(!isArrow);
        _arrowIcon->SetVisible(isArrow);
    }
}

HomeButtonControl::HomeButtonControl(HomeButton* button, SectionsLayer& layer)
    : _button(button), _subscription(layer.Subscribe(this))
{
    // The section already open is read here, since handlers are told only of switches.
    Set(layer.GetSection());
}

void HomeButtonControl::Set(int section)
{
    if (_button) {
        _button->SetStyle(section != MainSection::kProfile);
    }
}

} // namespace Zel::UI
