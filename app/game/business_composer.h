#pragma once

namespace Zel {
class ContainerBuilder;
}

namespace Zel::Composition {

// Registers the live view of the owned businesses, their tasks, and what settles and foresees their loss.
struct BusinessComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
