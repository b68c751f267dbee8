#pragma once

#include "support/container.h"

namespace Zel::Composition {

// The ad network and the ads that the game shows unasked.
struct AdsComposer {
    // For the application's container: the run's bridge, or the house ads when there is none yet.
    static void ComposeBridge(ContainerBuilder& builder);
    // For the main scene's: the banner and the interstitial.
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
