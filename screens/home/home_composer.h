#pragma once

#include "support/container.h"

namespace Zel::Composition {

// The hero's home.
struct HomeComposer {
    // What the home layer needs: its rooms, and the businesses that choose and furnish them.
    static void Compose(ContainerBuilder& builder);

    // The stage over the main scene's "HomeLayer".
    static void ComposeStage(ContainerBuilder& builder);
};

} // namespace Zel::Composition
