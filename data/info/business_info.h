#pragma once

#include "data/info/info_library.h"
#include "model/business/business.h"
#include "support/container.h"

#include <string>

namespace Zel::UI {

// The item that grants a business at one level, and whose picture stands for it.
struct BusinessInfo {
    Logic::Business business;
    std::string itemName;

    using Key = Logic::Business;
    bool Matches(const Key& key) const { return business.Matches(key); }
};

using BusinessInfoLibrary = InfoLibrary<BusinessInfo>;

} // namespace Zel::UI

namespace Zel::Composition {

std::shared_ptr<UI::BusinessInfoLibrary> MakeBusinessInfoLibrary(Container& context);

// Registers the library that leads from a business to its item.
struct BusinessInfoComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
