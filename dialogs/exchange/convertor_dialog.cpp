/*
 * Opens the exchange dialog and builds its pages. Launching registers a page factory and a
 * sections delegate for the dialog; the delegate turns a section number into a currency pair, gets
 * its convertor and wraps it so that Apply also reports the change. The page factory then picks
 * the scene by the convertor's rate and registers the wrapped convertor for the page. kDirections
 * is the one table behind both lookups, from section to pair and from pair to scene.
 */
#include "dialogs/exchange/convertor_dialog.h"

#include "flow/controller/state_change_reporter.h"
#include "model/exchange/currency_convertor.h"
#include "scene/containers/nested_scene.h"
#include "screens/sections/delegate_decorators.h"

#include <array>

namespace Zel::UI {

namespace {

using Logic::ParameterType;

// One page of the dialog.
struct Direction {
    ParameterType from;
    ParameterType to;
    const char* scene;
};

// The index is the section number: 0 turns Rubles into Dollars, 1 the other way. Reordering the
// rows reorders the pages.
constexpr std::array kDirections{
    Direction{ParameterType::Rubles, ParameterType::Dollars, "ConvertMoneyDialog/PanelRD.csb"},
    Direction{ParameterType::Dollars, ParameterType::Rubles, "ConvertMoneyDialog/PanelDR.csb"},
};

// Has the game saved and the screens refreshed after an exchange.
class DispatcherCurrencyConvertorDecorator final : public Logic::ICurrencyConvertor {
public:
    DispatcherCurrencyConvertorDecorator(std::shared_ptr<Logic::ICurrencyConvertor> inner,
                                         std::shared_ptr<StateChangeReporter> reporter)
        : _inner(std::move(inner)), _reporter(std::move(reporter))
    {
    }

    Logic::CurrencyRate GetRate() const override { return _inner->GetRate(); }
    std::pair<Logic::Parameter, Logic::Parameter> GetBaseValues() const override { return _inner->GetBaseValues(); }
    double GetConvertedCount() const override { return _inner->GetConvertedCount(); }
    void SetConvertedCount(double count) override { _inner->SetConvertedCount(count); }

    void Apply() override
    {
        // The exchange comes first, so that the report goes out when the new balances are in
        // place.
        _inner->Apply();
        _reporter->Report();
    }

private:
    std::shared_ptr<Logic::ICurrencyConvertor> _inner;
    std::shared_ptr<StateChangeReporter> _reporter;
};

// Makes the page on which a convertor is worked.
class ICurrencyConvertorSectionFactory {
public:
    virtual ~ICurrencyConvertorSectionFactory() = default;
    virtual Engine::Node* Create(std::shared_ptr<Logic::ICurrencyConvertor> convertor, Engine::Size size) = 0;
};

// Gives the dialog a page for each direction, at the rate of the moment.
class CurrencyConvertorSectionsLayerDelegate final : public ISectionsLayerDelegate {
public:
    CurrencyConvertorSectionsLayerDelegate(std::shared_ptr<Logic::CurrencyConvertorManager> manager,
                                           std::shared_ptr<ICurrencyConvertorSectionFactory> pageFactory,
                                           std::shared_ptr<StateChangeReporter> reporter)
        : _manager(std::move(manager)), _pageFactory(std::move(pageFactory)), _reporter(std::move(reporter))
    {
    }

    Engine::Node* Create(int section, Engine::Size size) override
    {
        // Keeps the index below in range: with two rows, -1 and 2 both give no page.
        if (section < 0 || section >= std::ssize(kDirections)) {
            return nullptr;
        }
        const auto convertor = _manager->GetConvertor(kDirections[section].from, kDirections[section].to);
        if (!convertor) {
            return nullptr;
        }
        // The page gets the wrapper rather than the bare convertor, or an exchange made on it
        // would go unreported.
        return _pageFactory->Create(std::make_shared<DispatcherCurrencyConvertorDecorator>(convertor, _reporter), size);
    }

    bool HasExitTransition(int, int) override { return false; }
    bool HasEnterTransition(int, int) override { return false; }
    std::string GetSectionTitle(int) const override { return {}; }
    std::string GetTitle() const override { return {}; }
    // The first page, Rubles to Dollars, as this delegate keeps no state of its own.
    int GetSection() const override { return 0; }

private:
    std::shared_ptr<Logic::CurrencyConvertorManager> _manager;
    std::shared_ptr<ICurrencyConvertorSectionFactory> _pageFactory;
    std::shared_ptr<StateChangeReporter> _reporter;
};

} // namespace

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// Builds each page in a container of its own, which holds the page's convertor.
class CurrencyConvertorSectionFactory final : public UI::ICurrencyConvertorSectionFactory {
public:
    explicit CurrencyConvertorSectionFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Engine::Node* Create(std::shared_ptr<Logic::ICurrencyConvertor> convertor, Engine::Size size) override
    {
        // The convertor is captured by reference, so BuildPage has to run this callback before it
        // returns. Registering the instance lets the page work on the very convertor that the
        // delegate wrapped.
        return BuildPage(_container, GetPanelName(convertor->GetRate()), size,
                         [&](ContainerBuilder& builder) { builder.registerInstance(convertor); });
    }

private:
    // Matches both ends of the rate, its first currency against from and its second against to.
    // Rubles first and Dollars second gives PanelRD. A pair that is not in the table yields an
    // empty name.
    static std::string GetPanelName(const Logic::CurrencyRate& rate)
    {
        for (const UI::Direction& direction : UI::kDirections) {
            if (direction.from == rate.first.type && direction.to == rate.second.type) {
                return direction.scene;
            }
        }
        return {};
    }

    std::weak_ptr<Container> _container;
};

// Whoever asks for ISectionsLayerDelegate gets the decorator, which is handed the dialog's name,
// the plain delegate and the state object.
std::shared_ptr<UI::ISectionsLayerDelegate> MakeSectionsDelegate(Container& context)
{
    return std::make_shared<UI::SectionsLayerDelegateStateDecorator>(
        "CurrencyConvertorDialog", context.resolve<UI::CurrencyConvertorSectionsLayerDelegate>(),
        context.resolve<UI::SectionsLayerState>());
}

} // namespace

CurrencyConvertorDialogLauncher::CurrencyConvertorDialogLauncher(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                                                 std::weak_ptr<Container> container)
    : _dialogManager(std::move(dialogManager)), _container(std::move(container))
{
}

void CurrencyConvertorDialogLauncher::Activate()
{
    _dialogManager->Show(BuildDialog(_container, "ConvertMoneyDialog/Dialog.csb", [](ContainerBuilder& builder) {
        // Both registrations are made for the dialog being built, so each opening has its own page
        // factory and delegate.
        builder.registerType<CurrencyConvertorSectionFactory>()
            .as<UI::ICurrencyConvertorSectionFactory>()
            .singleInstance();
        builder.registerInstanceFactory(&MakeSectionsDelegate).singleInstance();
    }));
}

void CurrencyConvertorComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<CurrencyConvertorDialogLauncher>().singleInstance();
}

} // namespace Zel::Composition
