#include "dialogs/requirements/requirements_dialog.h"

#include "scene/layout/box_layout.h"
#include "scene/node_lookup.h"

namespace Zel::UI {

namespace {

constexpr float kRowSpacing = 10;

} // namespace

RequirementsPanel::RequirementsPanel(std::shared_ptr<IRequirementsItemsFactory> itemsFactory)
    : _itemsFactory(std::move(itemsFactory))
{
}

void RequirementsPanel::OnLoad()
{
    _layout = Kovo::GetChildByNameRecursive<Engine::Layout>(this, "Layout");
}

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
    if (auto* panel = Kovo::GetChildByNameRecursive<RequirementsPanel>(this, "Content")) {
        panel->Set(_delegate->GetRequirements());
    }
    ResizableDialog::OnLoad();
}

} // namespace Zel::UI
