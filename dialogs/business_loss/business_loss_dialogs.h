#pragma once

#include "model/business/business_loss_analyser.h"
#include "scene/dialog/dialog.h"
#include "support/container.h"

namespace Zel::UI {

// Makes the warning of a payment that the hero will not be able to make.
class IBusinessLossAlertDialogFactory {
public:
    virtual ~IBusinessLossAlertDialogFactory() = default;
    virtual Kovo::Dialog* Create(Logic::BusinessLossAnalysis&& analysis) = 0;
};

// Makes the dialog that shows and settles the queued losses.
class IBusinessLossDialogFactory {
public:
    virtual ~IBusinessLossDialogFactory() = default;
    virtual Kovo::Dialog* Create() = 0;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the factories of both dialogs.
struct BusinessLossDialogComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
