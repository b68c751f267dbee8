/*
 * Decides whether an item is locked, by one of two rules. The level rule compares the current
 * level with a lock level worked out for each item; the group rule looks at the requirements of
 * the group before the item's own. Both depend on order, of the item rows in one case and of the
 * groups in the other. Thresholds and groups are prepared once, while the level and the businesses
 * are asked for at each query.
 */
#include "screens/lists/item_locker.h"

#include "data/settings/game_settings.h"
#include "data/tables/data_source.h"
#include "data/tables/table.h"

#include <algorithm>

namespace Zel::UI {

LevelsItemLocker::LevelsItemLocker(LockLevels lockLevels, std::shared_ptr<Logic::ILevelComponent> levels)
    : _levels(std::move(levels)), _lockLevels(std::move(lockLevels))
{
}

bool LevelsItemLocker::IsLocked(const std::string& itemName) const
{
    const auto found = _lockLevels.find(itemName);
    // An item without a lock level is open, and reaching the exact level is enough.
    return found != _lockLevels.end() && found->second > _levels->GetLevel();
}

std::shared_ptr<LevelsItemLocker> MakeLevelsItemLocker(const std::vector<Reader::ItemEntry>& rows,
                                                       std::shared_ptr<Logic::ILevelComponent> levels)
{
    LevelsItemLocker::LockLevels lockLevels;
    int previousLevel = 0;
    for (const Reader::ItemEntry& row : rows) {
        // An item opens at the level of the row before it: rows of level 1, 3 and 5 get the lock
        // levels 0, 1 and 3. A drop in level, such as from 5 to 2, starts a new run, whose first
        // item is open from 0. A repeated name keeps its last value.
        lockLevels[row.name] = row.level >= previousLevel ? previousLevel : 0;
        previousLevel = row.level;
    }
    return std::make_shared<LevelsItemLocker>(std::move(lockLevels), std::move(levels));
}

bool ItemUnlockGroup::IsAvailable(const Logic::IBusinessManager& businesses) const
{
    // A group without requirements counts as met.
    return std::ranges::all_of(requirements, [&](const auto& needed) { return businesses.HasEqualOrGreater(needed); });
}

std::vector<ItemUnlockGroup> ReadItemUnlockGroups(std::istream& stream, const std::vector<Reader::ItemEntry>& rows)
{
    return Reader::ReadRows<ItemUnlockGroup>(stream, [&](const std::string& line, ItemUnlockGroup& group) {
        std::vector<std::string> names;
        if (!Reader::Utils::SplitAndTrim(line, Reader::kListSeparator, names)) {
            return false;
        }
        for (const std::string& name : names) {
            group.items.insert(name);
            // A name without a row still joins the group but adds no requirements.
            if (const auto row = std::ranges::find(rows, name, &Reader::ItemEntry::name); row != rows.end()) {
                group.requirements.insert(group.requirements.end(), row->requirements.begin(), row->requirements.end());
            }
        }
        // Merging waits until the requirements of all the line's items are collected, since the
        // group is tested as a whole.
        Logic::MergeBusiness(group.requirements);
        return true;
    });
}

ItemLocker::ItemLocker(std::shared_ptr<Logic::IBusinessManager> businesses, std::vector<ItemUnlockGroup> groups)
    : _businesses(std::move(businesses)), _groups(std::move(groups))
{
}

bool ItemLocker::IsLocked(const std::string& itemName) const
{
    // An item listed in several groups belongs to the first of them. Unlike under the level rule,
    // an item in no group is locked.
    const auto group = std::ranges::find_if(_groups, [&](const auto& each) { return each.Contains(itemName); });
    if (group == _groups.end()) {
        return true;
    }
    // The first group is always open, and testing for it first keeps std::prev from stepping
    // before the start. Only the direct predecessor counts: the third group opens by the second's
    // requirements, whether or not the first's are met.
    return group != _groups.begin() && !std::prev(group)->IsAvailable(*_businesses);
}

} // namespace Zel::UI

namespace Zel::Composition {

std::shared_ptr<UI::IItemLocker> MakeLevelsItemLocker(Container& context)
{
    return UI::MakeLevelsItemLocker(context.resolve<GameSettings>()->items, context.resolve<Logic::ILevelComponent>());
}

std::shared_ptr<UI::IItemLocker> MakeItemLocker(Container& context)
{
    const auto stream = Reader::FileDataSource("Settings/lockInfo").Open();
    // The groups take their requirements from the item rows; the file itself supplies only names,
    // one group to a line.
    auto groups = UI::ReadItemUnlockGroups(*stream, context.resolve<GameSettings>()->items);
    return std::make_shared<UI::ItemLocker>(context.resolve<Logic::IBusinessManager>(), std::move(groups));
}

void ItemLockerComposer::Compose(ContainerBuilder& builder)
{
    builder.registerInstanceFactory(&MakeLevelsItemLocker).singleInstance();
}

} // namespace Zel::Composition
