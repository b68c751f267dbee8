#include "dialogs/question/variant_buttons_layer.h"

#include "scene/node_lookup.h"

namespace Zel::UI {

namespace {

constexpr Engine::AxisRule kTitleAcross{.lowMargin = 10, .highMargin = 10};
// Keeps the title off the button's drop edge.
constexpr Engine::AxisRule kTitleUp{.lowMargin = 6, .highMargin = 6};

} // namespace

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

// A title wraps and stands in the middle of its button. Only one taller than the button's face gets smaller, so that it
// never runs onto the next answer.
void VariantButtonsLayer::PrepareButtonLabel(Engine::Label& label)
{
    label.SetLayoutRule({kTitleAcross, kTitleUp});
    label.SetOverflow(Engine::Overflow::Shrink);
    label.SetAlignment(Engine::HorizontalAlignment::Center);
    label.SetAlignment(Engine::VerticalAlignment::Center);
}

void VariantButtonsLayer::AddButton(Engine::Button* button)
{
    PrepareButtonLabel(*button->GetTitleLabel());
    button->SetClickCallback([this, index = static_cast<int>(_buttons.size())] { Activate(index); });
    _buttons.emplace_back(button);
}

} // namespace Zel::UI
