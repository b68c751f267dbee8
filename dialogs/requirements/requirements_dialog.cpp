/*
 * Fills the dialog that lists what is still lacking for an item. The dialog asks its delegate for
 * the requirements, hands them to the panel named "Content" and picks a matching remark from texts
 * kept in the scene. The panel turns each kind of requirement into a row made by the items
 * factory.
 */
#include "dialogs/requirements/requirements_dialog.h"

#include "engine/widgets/text.h"
#include "scene/layout/box_layout.h"
#include "scene/node_lookup.h"

namespace Zel::UI {

namespace {

constexpr float kRowSpacing = 10;

// The name of the scene's line that fits what is lacking: one kind of requirement has a line of its own.
std::string_view GetRemarkName(const Logic::UnlockRequirements& requirements)
{
    const bool lacksLevel = requirements.level > 0;
    const bool lacksItems = !requirements.businesses.empty();
    const bool lacksMoney = !requirements.currency.empty();
    // The flags add up as integers: level and money make 2 and give "Several", and so does a sum
    // of 0 when nothing is lacking.
    if (lacksLevel + lacksItems + lacksMoney != 1) {
        return "Several";
    }
    return lacksLevel ? "Level" : lacksItems ? "Items" : "Money";
}

// Gives the remark the scene's line for these requirements; the remark keeps its own text when the scene has none.
void ShowRemark(const Engine::Node* dialog, const Logic::UnlockRequirements& requirements)
{
    auto* remark = Kovo::GetChildByNameRecursive<Engine::Text>(dialog, "Remark/Line");
    const auto* lines = Kovo::GetChildByNameRecursive(dialog, "Lines");
    const auto* line = Kovo::GetChildByNameRecursive<Engine::Text>(lines, GetRemarkName(requirements));
    if (remark && line) {
        remark->SetText(line->GetText());
    }
}

} // namespace

RequirementsPanel::RequirementsPanel(std::shared_ptr<IRequirementsItemsFactory> itemsFactory)
    : _itemsFactory(std::move(itemsFactory))
{
}

void RequirementsPanel::OnLoad()
{
    _layout = Kovo::GetChildByNameRecursive<Engine::Layout>(this, "Layout");
}

// Drops the old rows first, so a second call replaces them. Rows are added in the order level,
// businesses, money, and a kind that is not lacking gets none.
void RequirementsPanel::Set(const Logic::UnlockRequirements& requirements)
{
    if (!_layout) {
        return;
    }
    _layout->RemoveAllChildren();
    if (requirements.level > 0) {
        _layout->AddChild(_itemsFactory->Create(requirements.level));
    }
    if (!requirements.businesses.empty()) {
        _layout->AddChild(_itemsFactory->Create(requirements.businesses));
    }
    if (!requirements.currency.empty()) {
        _layout->AddChild(_itemsFactory->Create(requirements.currency));
    }

    // The rows must be in place before DoLayout, and the size is read only after it, so that the
    // panel takes on the finished column's size.
    Kovo::BoxLayout column(_layout, Kovo::BoxLayout::Type::Vertical);
    column.spacing = kRowSpacing;
    column.DoLayout();
    SetSize(_layout->GetSize());
}

RequirementsDialog::RequirementsDialog(std::shared_ptr<IRequirementsDialogDelegate> delegate)
    : _delegate(std::move(delegate))
{
}

void RequirementsDialog::OnLoad()
{
    // The content gets its rows and size before the base class loads, which is why
    // ResizableDialog::OnLoad comes last here.
    if (auto* panel = Kovo::GetChildByNameRecursive<RequirementsPanel>(this, "Content")) {
        panel->Set(_delegate->GetRequirements());
    }
    ShowRemark(this, _delegate->GetRequirements());
    ResizableDialog::OnLoad();
}

} // namespace Zel::UI
