#pragma once

#include "data/save/game_loader.h"
#include "support/container.h"

namespace Zel::Composition {

// Turns the saved interface state, or its defaults, into the services that hold it.
struct StateStorageComposer {
    // All of them, with the ads between the tutorial and the rating prompt, and the serializer that saves them again.
    static void Compose(ContainerBuilder& builder, UI::GameLoader& loader);

    // Only the sound manager.
    static void ComposeForStartScene(ContainerBuilder& builder, UI::GameLoader& loader);
};

} // namespace Zel::Composition
