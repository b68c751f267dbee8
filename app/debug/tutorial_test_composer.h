#pragma once

#include "scene/containers/node_context.h"

namespace Zel::Composition {

// Lays the tutorial's two overlays over the main scene for good: its tabs are lit and look pressed, but nothing
// answers.
class TutorialTestInstaller {
public:
    explicit TutorialTestInstaller(const std::shared_ptr<NodeRepresentation>& scene);
};

// A developer's aid: composed into the main scene's container, it tries the overlays without a lesson.
struct TutorialTestComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
