#pragma once

#include <string>
#include <vector>

namespace Zel::Logic {

// Something the hero owns at a level: a business, a friend, the story or the gadgets.
struct Business {
    std::string name;
    int level = 0;
    // When it was last bought or upgraded.
    int turn = 0;

    static const Business None;

    // The same name and level; the turn plays no part.
    bool Matches(const Business& other) const { return level == other.level && name == other.name; }
    bool IsNone() const { return level == 0 && name.empty(); }

    bool operator==(const Business&) const = default;
};

// Whether the list holds that name at that level.
bool ContainsBusiness(const std::vector<Business>& businesses, const Business& business);

// The first record whose `business` has that name and level, or null.
template <typename Record>
const Record* FindByBusiness(const std::vector<Record>& records, const Business& business)
{
    for (const Record& record : records) {
        if (record.business.Matches(business)) {
            return &record;
        }
    }
    return nullptr;
}

// Sorts by name and keeps only the highest level of each name.
void MergeBusiness(std::vector<Business>& businesses);

} // namespace Zel::Logic
