/*
 * Finds widgets through the page that a layer shows now, telling the kinds of page apart by type.
 * No page is remembered between calls, so an answer holds only until the next switch.
 */
#include "screens/sections/sections_items_resolver.h"

#include "screens/lists/items_layer.h"
#include "screens/sections/profile_layer.h"

namespace Zel::UI {

ItemsLayer* FindShownList(const SectionsLayer* layer)
{
    if (!layer) {
        return nullptr;
    }
    const auto* tabbed = layer->GetPage<SectionsLayer>();
    // A tabbed page holds the list one level deeper; otherwise the layer itself is asked for it.
    return (tabbed ? tabbed : layer)->GetPage<ItemsLayer>();
}

Engine::Widget* SectionsItemsResolver::GetSectionButton(int index) const
{
    return _layer ? _layer->GetButton(index) : nullptr;
}

Engine::Widget* SectionsItemsResolver::GetSubSectionButton(int index) const
{
    if (!_layer) {
        return nullptr;
    }
    // The type of the page decides whose button the index means. On a plain list page both casts
    // fail and the answer is null.
    if (const auto* earnings = _layer->GetPage<SectionsLayer>()) {
        return earnings->GetButton(index);
    }
    const auto* profile = _layer->GetPage<ProfileLayer>();
    return profile ? profile->GetButton(index) : nullptr;
}

ListItem* SectionsItemsResolver::GetListItem(const SectionsLayer* layer, int index)
{
    const ItemsLayer* list = FindShownList(layer);
    return list ? list->GetItem(index) : nullptr;
}

} // namespace Zel::UI
