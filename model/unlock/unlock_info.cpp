/*
 * Gathers requirements from several sources and then strikes out what the hero already has.
 * Everything must be united before Satisfy runs, because it turns the needed amounts into
 * shortfalls.
 */
#include "model/unlock/unlock_info.h"

#include "support/saturate.h"

#include <algorithm>

namespace Zel::Logic {

bool UnlockRequirements::HasRequirements() const
{
    return level > 0 || !businesses.empty() || !currency.empty();
}

void UnlockRequirements::Unite(const UnlockRequirements& other)
{
    level = std::max(level, other.level);
    for (const Parameter& amount : other.currency) {
        // One entry per type: 100 rubles and 50 more become 150. With separate entries, Satisfy
        // would subtract the hero's money from each of them.
        if (const auto listed = std::ranges::find(currency, amount.type, &Parameter::type); listed != currency.end()) {
            listed->value = ToFinite(listed->value + amount.value);
        } else {
            currency.push_back(amount);
        }
    }
}

bool UnlockRequirements::Unite(const Business& business)
{
    if (ContainsBusiness(businesses, business)) {
        return false;
    }
    businesses.push_back(business);
    return true;
}

void UnlockRequirements::Satisfy(const LevelManager& levels)
{
    if (levels.GetLevel() >= level) {
        level = 0;
    }
}

void UnlockRequirements::Satisfy(const IParameterComponent& parameters)
{
    for (Parameter& amount : currency) {
        // Needing 150 with 120 in hand leaves 30. A second call would subtract the 120 again.
        amount.value -= parameters.GetParameter(amount.type).value;
    }
    std::erase_if(currency, [](const Parameter& missing) { return missing.value <= 0; });
}

} // namespace Zel::Logic
