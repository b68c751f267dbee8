#pragma once

#include "data/settings/rows.h"
#include "model/business/business_manager.h"
#include "model/levels/level_component.h"
#include "support/container.h"

#include <map>
#include <set>

namespace Zel::UI {

// Hides the items that lie too far ahead of the player. By itself it hides none.
class IItemLocker {
public:
    virtual ~IItemLocker() = default;
    virtual bool IsLocked(const std::string& /*itemName*/) const { return false; }
};

// Hides each item until the hero reaches its lock level.
class LevelsItemLocker final : public IItemLocker {
public:
    using LockLevels = std::map<std::string, int>;

    LevelsItemLocker(LockLevels lockLevels, std::shared_ptr<Logic::ILevelComponent> levels);

    bool IsLocked(const std::string& itemName) const override;

private:
    std::shared_ptr<Logic::ILevelComponent> _levels;
    LockLevels _lockLevels;
};

// Shows an item from the level of the row before it, so that every list has one item to strive for. A row of a lower
// level than the one before starts a new list.
std::shared_ptr<LevelsItemLocker> MakeLevelsItemLocker(const std::vector<Reader::ItemEntry>& rows,
                                                       std::shared_ptr<Logic::ILevelComponent> levels);

// Items that show together, and the businesses that they require.
struct ItemUnlockGroup {
    std::vector<Logic::Business> requirements;
    std::set<std::string> items;

    bool Contains(const std::string& itemName) const { return items.contains(itemName); }
    bool IsAvailable(const Logic::IBusinessManager& businesses) const;
};

// A group for each line of comma-separated item names.
std::vector<ItemUnlockGroup> ReadItemUnlockGroups(std::istream& stream, const std::vector<Reader::ItemEntry>& rows);

// Hides a group until the hero owns what the group before it requires, and an item of no group for good.
class ItemLocker final : public IItemLocker {
public:
    ItemLocker(std::shared_ptr<Logic::IBusinessManager> businesses, std::vector<ItemUnlockGroup> groups);

    bool IsLocked(const std::string& itemName) const override;

private:
    std::shared_ptr<Logic::IBusinessManager> _businesses;
    std::vector<ItemUnlockGroup> _groups;
};

} // namespace Zel::UI

namespace Zel::Composition {

std::shared_ptr<UI::IItemLocker> MakeLevelsItemLocker(Container& context);
// The alternative, over the groups of "Settings/lockInfo". The game does not use it.
std::shared_ptr<UI::IItemLocker> MakeItemLocker(Container& context);

// Registers the locker by levels.
struct ItemLockerComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
