#pragma once

#include "support/container.h"

namespace Zel::Composition {

// Lists go by number: 0 work, 1 crime, 2 business, 3 love, 4 respect, 5 school, 7 story, 8 friends, 9 gadgets. Any
// other number registers nothing, so its page cannot be built.

// Registers what the page of an item list needs, but for the energy dialog.
struct ListLayerComposer {
    static void Compose(ContainerBuilder& builder, int index);
};

// Registers the entry factories of a list, and the chain that leads from a tap to a turn.
struct ItemNodeFactoryComposer {
    static void Compose(ContainerBuilder& builder, int index);
};

} // namespace Zel::Composition
