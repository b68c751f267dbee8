#include "screens/sections/profile_layer.h"

#include "scene/node_lookup.h"
#include "screens/sections/sections_layer.h"

namespace Zel::UI {

void ProfileLayer::OnLoad()
{
    const auto buttons = Kovo::GetAllChildrenByNameRecursive<Engine::Widget>(this, SectionsLayer::kButtonNames);
    _buttons.assign(buttons.begin(), buttons.end());
    for (int index = 0; index < std::ssize(_buttons); ++index) {
        _buttons[index]->SetClickCallback([delegate = _delegate, index] { delegate->Activate(index); });
    }
}

Engine::Widget* ProfileLayer::GetButton(int index) const
{
    return index >= 0 && index < std::ssize(_buttons) ? _buttons[index].get() : nullptr;
}

} // namespace Zel::UI
