/*
 * Looks up unlock records and works out what still stands between the hero and an item. GetInfo
 * collects the needs of the item and of the items granting its missing businesses into a fresh
 * set, then takes off the hero's money and level; the stored records stay unchanged.
 */
#include "model/unlock/unlock_manager.h"

#include <algorithm>

namespace Zel::Logic {

UnlockManager::UnlockManager(std::shared_ptr<IParameterComponent> parameters,
                             std::shared_ptr<IBusinessManager> businesses, std::shared_ptr<LevelManager> levels,
                             std::vector<UnlockInfo> infos)
    : _parameters(std::move(parameters)),
      _businesses(std::move(businesses)),
      _levels(std::move(levels)),
      _infos(std::move(infos))
{
}

const UnlockInfo* UnlockManager::Find(const std::string& name) const
{
    const auto found = std::ranges::find(_infos, name, &UnlockInfo::name);
    return found == _infos.end() ? nullptr : &*found;
}

const UnlockInfo* UnlockManager::Find(const Business& business) const
{
    return FindByBusiness(_infos, business);
}

UnlockInfo UnlockManager::GetInfo(const std::string& name) const
{
    const UnlockInfo* record = Find(name);
    if (!record) {
        return {.name = name};
    }

    UnlockRequirements missing;
    Unite(missing, record->requirements);
    // Only after the whole chain is summed, so that the hero's money is counted once against the
    // total and not once for each item.
    missing.Satisfy(*_parameters);
    missing.Satisfy(*_levels);
    return {std::move(missing), record->business, name};
}

// Depth first. Each business is followed once, so a shared prerequisite is charged once and a cycle ends.
void UnlockManager::Unite(UnlockRequirements& target, const UnlockRequirements& source) const
{
    std::vector<Business> pending;
    const auto follow = [&](const UnlockRequirements& requirements) {
        target.Unite(requirements);
        // Pushed in reverse, so that the business listed first is popped first.
        pending.insert(pending.end(), requirements.businesses.rbegin(), requirements.businesses.rend());
    };

    follow(source);
    while (!pending.empty()) {
        const Business business = std::move(pending.back());
        pending.pop_back();
        // An owned business is skipped before it can be listed, and so are its grantor's needs.
        // One already listed is not followed again.
        if (_businesses->HasEqualOrGreater(business) || !target.Unite(business)) {
            continue;
        }
        // A cycle can lead back to the starting item, whose needs are already in the target. It is
        // recognised by address, so `source` must be the stored record's own requirements and not
        // a copy.
        if (const UnlockInfo* grantor = Find(business); grantor && &grantor->requirements != &source) {
            follow(grantor->requirements);
        }
    }
}

} // namespace Zel::Logic
