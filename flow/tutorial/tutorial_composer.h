#pragma once

#include "support/container.h"

#include <string>
#include <vector>

namespace Zel::Composition {

// Registers the tutorial of the main scene, and the pictures that speech bubbles may show among their letters.
struct TutorialComposer {
    static void Compose(ContainerBuilder& builder, std::vector<std::string> finishedNames);
};

} // namespace Zel::Composition
