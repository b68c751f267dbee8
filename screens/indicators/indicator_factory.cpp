/*
 * Chooses, loads and fills the indicator for an amount. The upper factory picks the kind of
 * indicator from the parameter and its period, describes the look with three flags, then sets the
 * value and the picture. The lower factory turns kind and flags into a row of a fixed table and
 * loads that row's scene. A scene that fails to load comes back as null, which the later steps
 * pass on to the caller.
 */
#include "screens/indicators/indicator_factory.h"

#include <cmath>

namespace Zel::UI {

namespace {

bool IsMoney(Logic::ParameterType type)
{
    using enum Logic::ParameterType;
    // Any type not named here is shown as an intensity.
    return type == Pont || type == Rubles || type == Dollars;
}

} // namespace

ItemIndicatorFactory::ItemIndicatorFactory(std::shared_ptr<IParameterIndicatorFactory> indicators,
                                           std::shared_ptr<ParameterInfoLibrary> infos)
    : _indicators(std::move(indicators)), _infos(std::move(infos))
{
}

BaseParameterIndicator* ItemIndicatorFactory::Create(const Logic::Parameter& parameter, bool payment, bool normal) const
{
    const auto [type, value] = parameter;
    // The payment flag matters only for money; an intensity has no payment look and drops it.
    return WithImage(IsMoney(type) ? CreateValue(value, payment, normal) : CreateIntensity(value, normal), type,
                     normal);
}

BaseParameterIndicator* ItemIndicatorFactory::Create(const PeriodicParameter& periodic, bool payment, bool normal) const
{
    const auto [type, value] = periodic.parameter;
    auto* indicator = _indicators->CreateValuePeriodParameterIndicator({normal, value > 0, payment});
    if (indicator) {
        indicator->SetValue(value, periodic.period);
    }
    return WithImage(indicator, type, normal);
}

BaseParameterIndicator* ItemIndicatorFactory::CreateValue(double value, bool payment, bool normal) const
{
    // Zero counts as not positive, so outside payments it gets the loss look.
    auto* indicator = _indicators->CreateValueParameterIndicator({normal, value > 0, payment});
    if (indicator) {
        // The look already tells the sign, and the label would write a negative amount as 0. So
        // -1500 becomes "1.5K" in the loss look.
        indicator->SetValue(std::abs(value));
    }
    return indicator;
}

BaseParameterIndicator* ItemIndicatorFactory::CreateIntensity(double value, bool normal) const
{
    // Only the sign goes into the options; the strength is set afterwards as a number of marks.
    auto* indicator = _indicators->CreateIntensityParameterIndicator({normal, value > 0});
    if (indicator) {
        indicator->SetValue(ParameterInfo::GetIntensity(value));
    }
    return indicator;
}

BaseParameterIndicator* ItemIndicatorFactory::WithImage(BaseParameterIndicator* indicator, Logic::ParameterType type,
                                                        bool normal) const
{
    if (indicator) {
        const ParameterInfo& info = _infos->Find(type);
        // The picture follows the flag and not the scene that was found, so an indicator whose
        // scene fell back to an undimmed one still gets the unavailable picture.
        indicator->SetIcon(normal ? info.image : info.unavailableImage);
    }
    return indicator;
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

using Options = UI::ParameterIndicatorOptions;

enum class ParameterIndicatorType { Intensity, Value, ValuePeriod };

// The scene of one type of indicator in one look.
struct Entry {
    ParameterIndicatorType type;
    Options options;
    const char* scene;
    float sideMargin;
};

// A flag that is not named in these looks is false, so kLoss is normal, not positive and not a
// payment.
constexpr Options kGain{.isNormal = true, .isPositive = true};
constexpr Options kDimmedGain{.isPositive = true};
constexpr Options kLoss{.isNormal = true};
constexpr Options kPayment{.isNormal = true, .isPositive = true, .isPayment = true};
constexpr Options kDimmedPayment{.isPositive = true, .isPayment = true};
constexpr float kPillMargin = 5;

using enum ParameterIndicatorType;

// Every type needs a kGain row, because that is the last look the search tries. Normal and dimmed
// payments share one scene, so what differs between them is the picture set later. Order matters
// only between rows with equal type and options, where the first would win.
constexpr Entry kEntries[] = {
    {Intensity, kGain, "ItemsList/Item/ParameterIndicator.csb", kPillMargin},
    {Intensity, kDimmedGain, "ItemsList/Item/ParameterIndicatorN.csb", kPillMargin},
    {Intensity, kLoss, "ItemsList/Item/ParameterIndicatorM.csb", kPillMargin},
    {Value, kGain, "ItemsList/Item/ParameterValueIndicator.csb", kPillMargin},
    {Value, kDimmedGain, "ItemsList/Item/ParameterValueIndicatorN.csb", kPillMargin},
    {Value, kLoss, "ItemsList/Item/ParameterValueIndicatorM.csb", kPillMargin},
    {Value, kPayment, "ItemsList/Item/PaymentIndicator.csb", 0},
    {Value, kDimmedPayment, "ItemsList/Item/PaymentIndicator.csb", 0},
    {ValuePeriod, kGain, "ItemsList/Item/ParameterValuePeriodIndicator.csb", kPillMargin},
    {ValuePeriod, kDimmedGain, "ItemsList/Item/ParameterValuePeriodIndicatorN.csb", kPillMargin},
    {ValuePeriod, kPayment, "ItemsList/Item/PaymentPeriodIndicator.csb", 0},
    {ValuePeriod, kDimmedPayment, "ItemsList/Item/PaymentPeriodIndicator.csb", 0},
};

// Loads each indicator from the scene that the table above names.
class ParameterIndicatorFactory final : public UI::IParameterIndicatorFactory {
public:
    explicit ParameterIndicatorFactory(std::shared_ptr<Kovo::INodeFactory> nodes) : _nodes(std::move(nodes)) {}

    UI::IntensityParameterIndicator* CreateIntensityParameterIndicator(Options options) override
    {
        // The class asked for and the type have to agree: the table picks a scene by type alone
        // and knows nothing of the class that will be loaded from it.
        return CreateIndicator<UI::IntensityParameterIndicator>(Intensity, options);
    }

    UI::ValueParameterIndicator* CreateValueParameterIndicator(Options options) override
    {
        return CreateIndicator<UI::ValueParameterIndicator>(Value, options);
    }

    UI::ValuePeriodParameterIndicator* CreateValuePeriodParameterIndicator(Options options) override
    {
        return CreateIndicator<UI::ValuePeriodParameterIndicator>(ValuePeriod, options);
    }

private:
    // Options without a scene of their own give up being dimmed, then their sign, and at worst look like a gain.
    static const Entry* Find(ParameterIndicatorType type, Options options)
    {
        const Options undimmed{true, options.isPositive, options.isPayment};
        const Options positive{true, true, options.isPayment};
        // The wanted looks form the outer loop, so a closer look wins wherever its row stands. A
        // dimmed loss of type Value is {false, false, false}, which has no row; undimmed it equals
        // kLoss and finds ParameterValueIndicatorM.csb. A payment that is not positive gets past
        // the first two looks and matches kPayment as the third.
        for (const Options wanted : {options, undimmed, positive, kGain}) {
            for (const Entry& entry : kEntries) {
                if (entry.type == type && entry.options == wanted) {
                    return &entry;
                }
            }
        }
        // Reached only by a type without a kGain row, which no type in the table is.
        return nullptr;
    }

    template <class Indicator>
    Indicator* CreateIndicator(ParameterIndicatorType type, Options options) const
    {
        const Entry* entry = Find(type, options);
        auto* indicator = entry ? _nodes->CreateAs<Indicator>(entry->scene) : nullptr;
        if (indicator) {
            // The margins are set while the indicator is still empty. Setting the value and the
            // picture later lays the row out again and keeps them.
            indicator->SetMargin(entry->sideMargin, 0, entry->sideMargin);
        }
        return indicator;
    }

    std::shared_ptr<Kovo::INodeFactory> _nodes;
};

} // namespace

std::shared_ptr<UI::IParameterIndicatorFactory> MakeParameterIndicatorFactory(Container& context)
{
    return std::make_shared<ParameterIndicatorFactory>(context.resolve<Kovo::INodeFactory>());
}

void ParameterIndicatorFactoryComposer::Compose(ContainerBuilder& builder)
{
    // One instance can serve all callers, as it holds nothing but the node factory and keeps no
    // state between indicators.
    builder.registerInstanceFactory(&MakeParameterIndicatorFactory).singleInstance();
}

} // namespace Zel::Composition
