#pragma once

namespace Zel {
class ContainerBuilder;
}

namespace Zel::Composition {

// Registers the items, questions and outcomes made from the settings, and the selectors that pick among them.
struct LibrariesComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
