/*
 * Registers the analytics service and the file bridge behind it, each as a single instance under
 * its interface and in a separate step.
 */
#include "services/analytics/analytics_composer.h"

#include "services/analytics/analytics.h"

namespace Zel::Composition {

void AnalyticsComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UI::GoogleAnalytics>().as<UI::IAnalytics>().singleInstance();
}

void AnalyticsComposer::ComposeBridge(ContainerBuilder& builder)
{
    builder.registerType<UI::AnalyticsFile>().as<UI::IAnalyticsBridge>().singleInstance();
}

} // namespace Zel::Composition
