#pragma once

#include "scene/loading/node_reader.h"

namespace Zel::Testing {

// A node reader that hands the test the container through which a scene is being loaded.
struct ContainerProbe final : Engine::NodeReader {
    Engine::Node* CreateNode(const Engine::NodeOptions&) const override
    {
        container = Composition::NodeReaderContainerSource::GetContainer();
        return Engine::create<Engine::Node>();
    }

    static inline std::weak_ptr<Container> container;
};

} // namespace Zel::Testing
