/*
 * Fills two panels about endangered businesses from their delegates when they load. Both share one
 * routine for the row of business icons. The alert also makes room for a currency panel of unknown
 * height, while the loss panel turns its click into a settlement without restoring.
 */
#include "dialogs/business_loss/business_loss_panels.h"

#include "scene/node_lookup.h"
#include "screens/icons/item_icons.h"

namespace Zel::UI {

namespace {

// Every business may go at once, so a row that is too long for its panel is scaled down.
void ShowBusinesses(const Engine::Node* owner, const std::vector<Logic::Business>& businesses)
{
    auto* panel = Kovo::GetChildByNameRecursive<ItemIconPanel>(owner, "BusinessPanel");
    if (!panel) {
        return;
    }
    panel->SetBusiness(businesses);
    auto* row = Kovo::GetChildByNameRecursive(panel, "Layout");
    // Measured after SetBusiness, so that the width is that of the filled row. A row of 500 in a
    // panel of 400 gets the scale 0.8; one that fits keeps its own scale.
    if (row && row->GetSize().width > panel->GetSize().width) {
        row->SetScale(panel->GetSize().width / row->GetSize().width);
    }
}

} // namespace

BusinessLossAlertPanel::BusinessLossAlertPanel(std::shared_ptr<BusinessLossAlertDelegate> delegate,
                                               std::shared_ptr<CurrencyPanelFactory> currencyPanelFactory)
    : _delegate(std::move(delegate)), _currencyPanelFactory(std::move(currencyPanelFactory))
{
}

void BusinessLossAlertPanel::OnLoad()
{
    ShowBusinesses(this, _delegate->businesses);
    UpdateCurrencyPanel();
}

void BusinessLossAlertPanel::UpdateCurrencyPanel()
{
    Engine::Node* place = Kovo::GetChildByNameRecursive(this, "CurrencyPanel");
    Engine::Node* panel = place ? _currencyPanelFactory->Create(_delegate->currency, place->GetSize().width) : nullptr;
    if (!panel) {
        return;
    }
    // Taken before the place is resized, or the difference would be 0. A panel of 90 in a place of
    // 60 makes the alert 30 higher, and a lower panel shrinks it.
    const float growth = panel->GetSize().height - place->GetSize().height;
    place->SetSize(panel->GetSize());
    place->AddChild(panel);
    SetSize({GetSize().width, GetSize().height + growth});
}

BusinessLossPanel::BusinessLossPanel(std::shared_ptr<IBusinessLossPanelDelegate> delegate)
    : _delegate(std::move(delegate))
{
}

void BusinessLossPanel::OnLoad()
{
    ShowBusinesses(this, _delegate->GetLostBusiness());
}

BusinessLossPanel::ClickCallback BusinessLossPanel::onLocateClickCallback(const std::string& name)
{
    if (name != "Remove") {
        return {};
    }
    // The callback holds a bare pointer to the panel, so it must not be called after the panel is
    // gone.
    return [this] { _delegate->Resolve(/*restore=*/false); };
}

} // namespace Zel::UI
