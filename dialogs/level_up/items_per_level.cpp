/*
 * Groups the item table by level once, then answers lookups from that map, with an empty list for
 * a level that opens nothing.
 */
#include "dialogs/level_up/items_per_level.h"

namespace Zel::UI {

ItemsPerLevel BuildInfo(const std::vector<Reader::ItemEntry>& entries)
{
    ItemsPerLevel names;
    for (const Reader::ItemEntry& entry : entries) {
        // Entries with a negative level belong to no level and are skipped.
        if (entry.level >= 0) {
            names[entry.level].push_back(entry.name);
        }
    }
    return names;
}

std::vector<std::string> ItemsPerLevelInformer::GetItemsNames(int level) const
{
    const auto found = _names.find(level);
    return found == _names.end() ? std::vector<std::string>() : found->second;
}

} // namespace Zel::UI
