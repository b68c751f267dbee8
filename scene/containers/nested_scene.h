#pragma once

#include "scene/device.h"
#include "scene/dialog/dialog.h"
#include "support/container.h"

#include <functional>
#include <optional>
#include <string>

namespace Zel::Composition {

// Keeps a container alive for as long as the node whose child it is.
class ContainerKeeper final : public Engine::Node {
public:
    explicit ContainerKeeper(std::shared_ptr<Container> container) : _container(std::move(container)) {}

private:
    std::shared_ptr<Container> _container;
};

// Adds the registrations that one page or dialog needs.
using ComposeFunction = std::function<void(ContainerBuilder&)>;

// Loads a scene through a container of its own, nested in `parent`, that lives exactly as long as the scene's root.
// Without a size the root keeps that of its file.
// Null when `parent` is gone or the file cannot be loaded. No service of `parent` may retain the result.
Engine::Node* BuildPage(const std::weak_ptr<Container>& parent, const std::string& scene,
                        std::optional<Engine::Size> size, const ComposeFunction& compose = {});

// The same for a dialog, which covers the screen. Null also when the root is not a T.
template <class T = Kovo::Dialog>
T* BuildDialog(const std::weak_ptr<Container>& parent, const std::string& scene, const ComposeFunction& compose = {})
{
    return dynamic_cast<T*>(BuildPage(parent, scene, Kovo::Device::GetSafeArea().size, compose));
}

} // namespace Zel::Composition
