#include "scene/containers/node_context.h"

#include "scene/device.h"

namespace Zel::Composition {

Engine::Scene* INodeContext::CreateScene()
{
    Engine::Node* root = Create(Kovo::Device::GetSafeArea());
    if (!root) {
        return nullptr;
    }
    auto* scene = Engine::create<Engine::Scene>();
    scene->AddChild(root);
    return scene;
}

} // namespace Zel::Composition
