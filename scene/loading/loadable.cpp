#include "scene/loading/loadable.h"

namespace Zel::Kovo {

void Loadable::OnLoad(Engine::Node* node)
{
    auto* loadable = dynamic_cast<Loadable*>(node);
    if (loadable) {
        loadable->WillLoad();
    }
    // A copy, so that a hook which changes this list after all cannot derail the walk.
    const auto children = node->GetChildren();
    for (Engine::Node* child : children) {
        OnLoad(child);
    }
    if (loadable) {
        loadable->OnLoad();
    }
}

} // namespace Zel::Kovo
