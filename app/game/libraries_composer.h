#pragma once

namespace Zel {
class ContainerBuilder;
}

namespace Zel::Composition {

// Registers the items, questions and outcomes made from the settings, and the selectors that pick among them, each
// part where the game's order of registration puts it.
struct LibrariesComposer {
    static void ComposeCaches(ContainerBuilder& builder);
    static void ComposeSelectors(ContainerBuilder& builder);
};

} // namespace Zel::Composition
