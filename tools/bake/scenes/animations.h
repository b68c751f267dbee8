#pragma once

#include "engine/scene_file/scene_document.h"
#include "tools/bake/scenes/element.h"

namespace Zel::Bake {

// Adds an animation element to the scene, or to its animation of the same name. The element lies in the node `owner`,
// and that node's descendants are the last of the scene's nodes so far.
void AddAnimation(const Element& element, std::uint32_t owner, Engine::SceneDocument& scene);

} // namespace Zel::Bake
