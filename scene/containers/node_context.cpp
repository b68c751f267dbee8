/*
 * Wraps the root that a context creates in a new engine scene, so that each context only has to
 * build its root.
 */
#include "scene/containers/node_context.h"

#include "scene/device.h"

namespace Zel::Composition {

Engine::Scene* INodeContext::CreateScene()
{
    auto* scene = Engine::create<Engine::Scene>();
    scene->AddChild(Create(Kovo::Device::GetSafeArea()));
    return scene;
}

} // namespace Zel::Composition
