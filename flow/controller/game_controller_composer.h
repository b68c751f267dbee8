#pragma once

#include "support/container.h"

namespace Zel::Composition {

// Registers the game controller with its three pipelines, to be created as soon as the main scene is loaded.
struct GameControllerComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
