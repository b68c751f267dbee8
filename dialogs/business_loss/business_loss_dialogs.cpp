/*
 * Registers the factories of two dialogs about losing a business: a warning ahead of the payment,
 * and the dialog in which the loss is settled. Compose only adds the factories to the builder; the
 * scene, icons and delegate of a dialog are set up at each Create, through BuildDialog. The
 * warning gets its data from the caller as an analysis, while the loss dialog reads the lost
 * businesses from the resolver through its delegate and sends the decision back the same way.
 */
#include "dialogs/business_loss/business_loss_dialogs.h"

#include "dialogs/business_loss/business_loss_panels.h"
#include "scene/containers/nested_scene.h"
#include "scene/dialog/dialog_manager.h"
#include "screens/icons/item_icons.h"

namespace Zel::Composition {

namespace {

constexpr auto kIconScene = "PaymentDialog/BusinessItem.csb";

// Settles the losses and closes the dialog.
class BusinessLossPanelDelegate final : public UI::IBusinessLossPanelDelegate {
public:
    BusinessLossPanelDelegate(std::shared_ptr<Logic::BusinessLossResolver> resolver,
                              std::shared_ptr<Kovo::DialogManager> dialogManager)
        : _resolver(std::move(resolver)), _dialogManager(std::move(dialogManager))
    {
    }

    const std::vector<Logic::Business>& GetLostBusiness() const override { return _resolver->GetLostBusiness(); }

    // The losses are settled before Close, so anything that runs on closing already finds the
    // outcome.
    void Resolve(bool restore) override
    {
        _resolver->Resolve(restore);
        _dialogManager->Close();
    }

private:
    std::shared_ptr<Logic::BusinessLossResolver> _resolver;
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
};

// Builds the early warning, or the last one when the payment is due on the next turn.
class BusinessLossAlertDialogFactory final : public UI::IBusinessLossAlertDialogFactory {
public:
    explicit BusinessLossAlertDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Kovo::Dialog* Create(Logic::BusinessLossAnalysis&& analysis) override
    {
        // The analysis moves into the delegate, so the turn below must be read from there and not
        // from the parameter.
        const auto delegate = std::make_shared<UI::BusinessLossAlertDelegate>(std::move(analysis));
        const auto* scene =
            delegate->turn == 1 ? "PaymentDialog/Alert1DayDialog.csb" : "PaymentDialog/Alert7DaysDialog.csb";
        return BuildDialog(_container, scene, [&](ContainerBuilder& builder) {
            ItemIconFactoryComposer::Compose(builder, kIconScene);
            RegisterCurrencyPanels(builder, {"PaymentDialog/Currency1Panel.csb", "PaymentDialog/Currency2Panel.csb",
                                             "PaymentDialog/Currency3Panel.csb"});
            builder.registerInstance(delegate);
        });
    }

private:
    // Weak, because the factory is a single instance: an owning pointer to the container that
    // holds it would keep both alive.
    std::weak_ptr<Container> _container;
};

// Builds the loss dialog in a container of its own.
class BusinessLossDialogFactory final : public UI::IBusinessLossDialogFactory {
public:
    explicit BusinessLossDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Kovo::Dialog* Create() override
    {
        return BuildDialog(_container, "PaymentDialog/LossDialog.csb", [](ContainerBuilder& builder) {
            // Single within the container of this dialog, so its parts share one delegate and the
            // next dialog gets a new one.
            builder.registerType<BusinessLossPanelDelegate>().as<UI::IBusinessLossPanelDelegate>().singleInstance();
            ItemIconFactoryComposer::Compose(builder, kIconScene);
        });
    }

private:
    std::weak_ptr<Container> _container;
};

} // namespace

void BusinessLossDialogComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<BusinessLossAlertDialogFactory>().as<UI::IBusinessLossAlertDialogFactory>().singleInstance();
    builder.registerType<BusinessLossDialogFactory>().as<UI::IBusinessLossDialogFactory>().singleInstance();
}

} // namespace Zel::Composition
