#pragma once

#include "support/container.h"

namespace Zel::Composition {

// The analytics service of the application's container.
struct AnalyticsComposer {
    // The service, which reports through the bridge.
    static void Compose(ContainerBuilder& builder);
    // The bridge to the outside service: a file of ours on this platform, a scripted one in tests.
    static void ComposeBridge(ContainerBuilder& builder);
};

} // namespace Zel::Composition
