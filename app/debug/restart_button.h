#pragma once

#include "scene/loading/loadable.h"
#include "scene/loading/node_reader.h"

namespace Zel::Composition {

// A developer's aid: put into any scene of a running game, its child "Button" starts that game anew.
class TestRestartButton final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;

private:
    void Restart();

    // The saver is resolved on the tap: it needs the nodes of the main scene, of which this button may be a part.
    std::weak_ptr<Container> _container = NodeReaderContainerSource::GetContainer();
};

} // namespace Zel::Composition
