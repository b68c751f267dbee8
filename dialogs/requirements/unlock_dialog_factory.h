#pragma once

#include "support/container.h"

namespace Zel::Composition {

// Registers the factory of the requirements dialog for one list page.
struct UnlockDialogComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
