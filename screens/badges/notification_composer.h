#pragma once

#include "support/container.h"

namespace Zel::Composition {

// The notifications behind the badges, and for each item list the notificator that keeps them up to date.
struct NotificationComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
