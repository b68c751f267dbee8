#pragma once

namespace Zel {
class ContainerBuilder;
}

namespace Zel::Composition {

// Registers the rules that keep no saved value, beginning with the first two steps of a turn.
struct RulesComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
