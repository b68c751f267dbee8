#pragma once

#include "data/settings/rows.h"

#include <map>

namespace Zel::UI {

// Item names by level, counted from 0, each level's in the order of the table.
using ItemsPerLevel = std::map<int, std::vector<std::string>>;

ItemsPerLevel BuildInfo(const std::vector<Reader::ItemEntry>& entries);

// Knows which items each level opens.
class ItemsPerLevelInformer {
public:
    explicit ItemsPerLevelInformer(const std::vector<Reader::ItemEntry>& entries) : _names(BuildInfo(entries)) {}

    std::vector<std::string> GetItemsNames(int level) const;

private:
    ItemsPerLevel _names;
};

} // namespace Zel::UI
