#pragma once

#include "dialogs/requirements/currency_panel.h"
#include "engine/scene_file/click_callback_provider.h"
#include "model/business/business_loss_analyser.h"

namespace Zel::UI {

// The forecast that an alert shows, as it was when the alert was built.
struct BusinessLossAlertDelegate {
    explicit BusinessLossAlertDelegate(Logic::BusinessLossAnalysis analysis)
        : currency(std::move(analysis.currency)), businesses(std::move(analysis.businesses)), turn(analysis.turn)
    {
    }

    std::vector<Logic::Parameter> currency;
    std::vector<Logic::Business> businesses;
    int turn;
};

// Shows the businesses at stake and the money that would keep them.
class BusinessLossAlertPanel final : public Engine::Node, public Kovo::Loadable {
public:
    BusinessLossAlertPanel(std::shared_ptr<BusinessLossAlertDelegate> delegate,
                           std::shared_ptr<CurrencyPanelFactory> currencyPanelFactory);

    void OnLoad() override;

private:
    void UpdateCurrencyPanel();

    std::shared_ptr<BusinessLossAlertDelegate> _delegate;
    std::shared_ptr<CurrencyPanelFactory> _currencyPanelFactory;
};

// The losses that wait to be settled.
class IBusinessLossPanelDelegate {
public:
    virtual ~IBusinessLossPanelDelegate() = default;
    virtual const std::vector<Logic::Business>& GetLostBusiness() const = 0;
    virtual void Resolve(bool restore) = 0;
};

// Shows the lost businesses; its "Remove" click accepts the loss.
class BusinessLossPanel final : public Engine::Node, public Kovo::Loadable, public Engine::IClickCallbackProvider {
public:
    explicit BusinessLossPanel(std::shared_ptr<IBusinessLossPanelDelegate> delegate);

    void OnLoad() override;
    ClickCallback onLocateClickCallback(const std::string& name) override;

private:
    std::shared_ptr<IBusinessLossPanelDelegate> _delegate;
};

} // namespace Zel::UI
