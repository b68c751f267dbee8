#pragma once

#include "model/actions/condition.h"
#include "model/cache.h"
#include "model/game/item.h"
#include "model/parameters/player.h"

#include <memory>
#include <string>

namespace Zel::Logic {

// Holds while any stat is below a share of its maximum.
class LowStatsCondition final : public Condition {
public:
    LowStatsCondition(std::shared_ptr<Player> player, double share);

    bool IsAvailable() const override;
    std::unique_ptr<Condition> Clone() const override;

private:
    std::shared_ptr<Player> _player;
    double _share;
};

// Holds while the named item exists and can be played.
class ItemAvailableCondition final : public Condition {
public:
    ItemAvailableCondition(std::shared_ptr<Cache<Item>> items, std::string name);

    bool IsAvailable() const override;
    std::unique_ptr<Condition> Clone() const override;

private:
    std::shared_ptr<Cache<Item>> _items;
    std::string _name;
};

// Makes the conditions that start the tutorial's sequences.
class TutorialConditionsFactory {
public:
    TutorialConditionsFactory(std::shared_ptr<Cache<Item>> items, std::shared_ptr<Player> player);

    std::unique_ptr<Condition> CreateLowStats(double share) const;
    std::unique_ptr<Condition> CreateItemAvailable(const std::string& name) const;

private:
    std::shared_ptr<Cache<Item>> _items;
    std::shared_ptr<Player> _player;
};

} // namespace Zel::Logic
