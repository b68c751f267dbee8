/*
 * Builds a lookup from a business to the name of the item that grants it, by filtering the item
 * table.
 */
#include "data/info/business_info.h"

#include "data/settings/game_settings.h"

namespace Zel::Composition {

std::shared_ptr<UI::BusinessInfoLibrary> MakeBusinessInfoLibrary(Container& context)
{
    const auto settings = context.resolve<GameSettings>();
    std::vector<UI::BusinessInfo> entries;
    for (const Reader::ItemEntry& item : settings->items) {
        if (item.GrantsBusiness()) {
            // When two items match the same business, both are listed and a lookup returns the
            // earlier in table order.
            entries.push_back({item.business, item.name});
        }
    }
    return std::make_shared<UI::BusinessInfoLibrary>(std::move(entries));
}

void BusinessInfoComposer::Compose(ContainerBuilder& builder)
{
    builder.registerInstanceFactory(MakeBusinessInfoLibrary).singleInstance();
}

} // namespace Zel::Composition
