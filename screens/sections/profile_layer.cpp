/*
 * Links the buttons of the profile page to its delegate, and arranges them by copying the layout
 * of placeholder nodes. OnLoad gathers the buttons and then places them; a change of size places
 * them again, and does nothing while none are gathered.
 */
#include "screens/sections/profile_layer.h"

#include "scene/node_lookup.h"
#include "screens/sections/sections_layer.h"

namespace Zel::UI {

namespace {

// A page of exactly this height still gets the row.
constexpr float kLeastHeightForRow = 850;

void SetChildVisible(const Engine::Node& node, std::string_view name, bool isVisible)
{
    if (Engine::Node* child = node.GetChildByName(name)) {
        child->SetVisible(isVisible);
    }
}

} // namespace

void ProfileLayer::OnLoad()
{
    const auto buttons = Kovo::GetAllChildrenByNameRecursive<Engine::Widget>(this, SectionsLayer::kButtonNames);
    _buttons.assign(buttons.begin(), buttons.end());
    for (int index = 0; index < std::ssize(_buttons); ++index) {
        // The position among the buttons found is what the delegate receives, so their order
        // decides what each one opens.
        _buttons[index]->SetClickCallback([this, index] { Activate(index); });
    }
    PlaceButtons();
}

void ProfileLayer::PlaceButtons()
{
    const bool isRow = GetSize().height >= kLeastHeightForRow;
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        Engine::Widget& button = *_buttons[index];
        const std::string placeName = (isRow ? "RowPlace" : "ColumnPlace") + std::to_string(index);
        // Button 0 takes its rule and size from RowPlace0 or ColumnPlace0. Without that node it
        // keeps its present layout, though its face still switches.
        if (const Engine::Node* place = Kovo::GetChildByNameRecursive(this, placeName)) {
            button.SetLayoutRule(place->GetLayoutRule());
            button.SetSize(place->GetSize());
        }
        SetChildVisible(button, "RowFace", isRow);
        SetChildVisible(button, "ColumnFace", !isRow);
    }
}

Engine::Widget* ProfileLayer::GetButton(int index) const
{
    return index >= 0 && index < std::ssize(_buttons) ? _buttons[index].get() : nullptr;
}

} // namespace Zel::UI
