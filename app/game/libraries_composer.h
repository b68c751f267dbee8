#pragma once

#include <memory>

namespace Zel {
class Container;
class ContainerBuilder;
} // namespace Zel

namespace Zel::Logic {
class IActionFactory;
}

namespace Zel::Composition {

// Registers the items, questions and outcomes made from the settings, and the selectors that pick among them.
struct LibrariesComposer {
    static void Compose(ContainerBuilder& builder);
};

// The factory of the outcome events, from a small container nested in the game's.
std::shared_ptr<Logic::IActionFactory> MakeEventActionFactory(const std::shared_ptr<Container>& game);

} // namespace Zel::Composition
