#pragma once

#include "scene/dialog/dialog.h"
#include "support/container.h"

namespace Zel::UI {

// Makes the dialog that tells what the hero still lacks for an item.
class IUnlockDialogFactory {
public:
    virtual ~IUnlockDialogFactory() = default;
    virtual Kovo::Dialog* Create(const std::string& itemName) = 0;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the factory of the requirements dialog for one list page.
struct UnlockDialogComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
