#pragma once

#include <functional>
#include <string>

namespace Zel::Engine {

// A node that answers clicks of the widgets below it in its scene file, embedded scenes included. The loader offers a
// widget's click name to its ancestors, nearest first, until one takes it.
class IClickCallbackProvider {
public:
    using ClickCallback = std::function<void()>;

    virtual ~IClickCallbackProvider() = default;

    // Empty to pass the name on. It is asked while the scene is being built, before the node has all its children.
    virtual ClickCallback onLocateClickCallback(const std::string& name) = 0;
};

} // namespace Zel::Engine
