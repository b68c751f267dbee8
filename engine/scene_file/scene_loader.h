#pragma once

#include <string>

namespace Zel::Engine {

class Node;

// Turns scene files into node trees. A file is parsed once, however many trees are made of it.
class SceneLoader {
public:
    SceneLoader() = delete;

    // The root of a new tree; null when the file is missing or damaged or its root has no reader. The root of a scene
    // with animations, an embedded one too, runs a Timeline: idle, or looping its `autoplay` animation.
    static Node* Load(const std::string& name);
    static void ClearCache();
};

} // namespace Zel::Engine
