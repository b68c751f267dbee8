#include "dialogs/question/variant_buttons_layer.h"

#include "scene/node_lookup.h"

namespace Zel::UI {

void VariantButtonsLayer::OnLoad()
{
    for (Engine::Button* button : Kovo::GetAllChildrenByNameRecursive<Engine::Button>(this, "Button")) {
        AddButton(button);
    }
}

void VariantButtonsLayer::SetText(const std::string& text, int index)
{
    if (index >= 0 && index < std::ssize(_buttons)) {
        _buttons[index]->SetTitle(text);
    }
}

void VariantButtonsLayer::AddButton(Engine::Button* button)
{
    button->SetClickCallback([this, index = static_cast<int>(_buttons.size())] { Activate(index); });
    _buttons.emplace_back(button);
}

} // namespace Zel::UI
