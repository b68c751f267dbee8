#pragma once

#include "data/info/item_cache.h"
#include "scene/loading/node_factory.h"
#include "screens/indicators/parameter_indicators.h"
#include "support/container.h"

namespace Zel::UI {

// What chooses the look of an indicator.
struct ParameterIndicatorOptions {
    bool isNormal = false; // not dimmed
    bool isPositive = false;
    bool isPayment = false;

    bool operator==(const ParameterIndicatorOptions&) const = default;
};

// Loads empty indicators, for any options. Null only when a scene cannot be loaded.
class IParameterIndicatorFactory {
public:
    virtual ~IParameterIndicatorFactory() = default;
    virtual IntensityParameterIndicator* CreateIntensityParameterIndicator(ParameterIndicatorOptions options) = 0;
    virtual ValueParameterIndicator* CreateValueParameterIndicator(ParameterIndicatorOptions options) = 0;
    virtual ValuePeriodParameterIndicator* CreateValuePeriodParameterIndicator(ParameterIndicatorOptions options) = 0;
};

// Makes the indicator of an amount: a number for money, an intensity for anything else.
class ItemIndicatorFactory {
public:
    ItemIndicatorFactory(std::shared_ptr<IParameterIndicatorFactory> indicators,
                         std::shared_ptr<ParameterInfoLibrary> infos);

    BaseParameterIndicator* Create(const Logic::Parameter& parameter, bool payment, bool normal) const;
    BaseParameterIndicator* Create(const PeriodicParameter& periodic, bool payment, bool normal) const;

private:
    BaseParameterIndicator* CreateValue(double value, bool payment, bool normal) const;
    BaseParameterIndicator* CreateIntensity(double value, bool normal) const;
    BaseParameterIndicator* WithImage(BaseParameterIndicator* indicator, Logic::ParameterType type, bool normal) const;

    std::shared_ptr<IParameterIndicatorFactory> _indicators;
    std::shared_ptr<ParameterInfoLibrary> _infos;
};

} // namespace Zel::UI

namespace Zel::Composition {

std::shared_ptr<UI::IParameterIndicatorFactory> MakeParameterIndicatorFactory(Container& context);

// Lets a page or a dialog make indicators.
struct ParameterIndicatorFactoryComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
