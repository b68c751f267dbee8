#pragma once

#include "support/container.h"

namespace Zel::Composition {

// The analytics service and those who report to it.
struct AnalyticsComposer {
    // For the application's container: the service.
    static void Compose(ContainerBuilder& builder);
    // For a game's container, after the rules: the reporters of levels, turns and energy.
    static void ComposeForGame(ContainerBuilder& builder);
};

} // namespace Zel::Composition
