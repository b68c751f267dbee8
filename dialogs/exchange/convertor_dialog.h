#pragma once

#include "scene/dialog/dialog_manager.h"
#include "screens/control_node.h"
#include "support/container.h"

namespace Zel::Composition {

// Opens the exchange on the page that it showed last.
class CurrencyConvertorDialogLauncher final : public UI::IControl {
public:
    CurrencyConvertorDialogLauncher(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                    std::weak_ptr<Container> container);

    void Activate() override;

private:
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    std::weak_ptr<Container> _container;
};

// Registers the launcher for a page that has the exchange button.
struct CurrencyConvertorComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
