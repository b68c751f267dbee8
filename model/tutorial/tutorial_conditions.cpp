/*
 * Supplies two conditions that are worked out afresh from shared game state at each query, and a
 * factory that hands them that state. Nothing is cached, so an answer follows the hero's stats and
 * the items as they change.
 */
#include "model/tutorial/tutorial_conditions.h"

namespace Zel::Logic {

LowStatsCondition::LowStatsCondition(std::shared_ptr<Player> player, double share)
    : _player(std::move(player)), _share(share)
{
}

bool LowStatsCondition::IsAvailable() const
{
    const auto isLow = [this](const LimitedValue& stat) {
        // A stat with a maximum of 0 counts as empty instead of being divided by zero. The
        // comparison is strict: with a share of 0.2, 30 of 200 is low, but 40 of 200 is not.
        return (stat.max == 0 ? 0 : stat.value / stat.max) < _share;
    };
    return isLow(_player->love) || isLow(_player->school) || isLow(_player->authority);
}

std::unique_ptr<Condition> LowStatsCondition::Clone() const
{
    // The copy shares the player pointer, so it watches the same hero.
    return std::make_unique<LowStatsCondition>(*this);
}

ItemAvailableCondition::ItemAvailableCondition(std::shared_ptr<Cache<Item>> items, std::string name)
    : _items(std::move(items)), _name(std::move(name))
{
}

bool ItemAvailableCondition::IsAvailable() const
{
    // Looked up by name on each query; an item that is not found makes the condition false, not an
    // error.
    const Item* item = _items->Find(_name);
    return item && item->IsAvailable();
}

std::unique_ptr<Condition> ItemAvailableCondition::Clone() const
{
    return std::make_unique<ItemAvailableCondition>(*this);
}

TutorialConditionsFactory::TutorialConditionsFactory(std::shared_ptr<Cache<Item>> items, std::shared_ptr<Player> player)
    : _items(std::move(items)), _player(std::move(player))
{
}

std::unique_ptr<Condition> TutorialConditionsFactory::CreateLowStats(double share) const
{
    return std::make_unique<LowStatsCondition>(_player, share);
}

std::unique_ptr<Condition> TutorialConditionsFactory::CreateItemAvailable(const std::string& name) const
{
    return std::make_unique<ItemAvailableCondition>(_items, name);
}

} // namespace Zel::Logic
