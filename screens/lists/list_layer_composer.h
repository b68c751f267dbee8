#pragma once

#include "support/container.h"

namespace Zel::Composition {

// Lists go by their index in kLists. Any other index registers nothing, so its page cannot be built.

// Registers what the page of an item list needs, but for the energy dialog.
struct ListLayerComposer {
    static void Compose(ContainerBuilder& builder, int index);
};

// Registers the entry factories of a list, and the chain that leads from a tap to a turn.
struct ItemNodeFactoryComposer {
    static void Compose(ContainerBuilder& builder, int index);
};

} // namespace Zel::Composition
