#pragma once

#include "screens/sections/sections_layer.h"
#include "support/container.h"

namespace Zel::Composition {

// The pages of the main scene, the home behind them and the ways to get about in them.
struct SectionsLayerComposer {
    static void Compose(ContainerBuilder& builder);
};

// The root of the main scene, once it has loaded.
UI::SectionsLayer* ResolveMainLayer(Container& context);

} // namespace Zel::Composition
