#pragma once

#include "screens/control_node.h"
#include "support/container.h"

namespace Zel::Composition {

// Opens the safe.
class SafeDialogLauncher final : public UI::IControl {
public:
    explicit SafeDialogLauncher(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    void Activate() override;

private:
    std::weak_ptr<Container> _container;
};

// Registers the launcher for a page that has the safe's button.
struct SafePanelComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
