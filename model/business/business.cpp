/*
 * Searches and tidies lists of business records, comparing names and levels but not turns.
 */
#include "model/business/business.h"

#include <algorithm>

namespace Zel::Logic {

const Business Business::None;

bool ContainsBusiness(const std::vector<Business>& businesses, const Business& business)
{
    return std::ranges::any_of(businesses, [&](const Business& listed) { return listed.Matches(business); });
}

void MergeBusiness(std::vector<Business>& businesses)
{
    std::sort(businesses.begin(), businesses.end(), [](const Business& left, const Business& right) {
        // Higher levels go first because std::unique keeps the first of each run: a1, b2, a3 sorts
        // to a3, a1, b2 and ends as a3, b2.
        return left.name != right.name ? left.name < right.name : left.level > right.level;
    });
    const auto sameName = [](const Business& left, const Business& right) { return left.name == right.name; };
    businesses.erase(std::unique(businesses.begin(), businesses.end(), sameName), businesses.end());
}

} // namespace Zel::Logic
